#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace platform {

/// A window of the X display that shows a top-level widget of Qt's offscreen platform, and hands it the clicks and the
/// keys that it gets. It serves a program that could not start Qt on the desktop, since Qt needs threads there that
/// the system does not let it start: a connection of its own to the display needs none. It shows while the widget
/// does, at the widget's size, in the middle of the screen.
class MirrorWindow : public QObject {
public:
    /// Null when no X display can be reached, or only one whose pixels are not those of Qt's pictures.
    static std::unique_ptr<MirrorWindow> open(QWidget& widget);
    ~MirrorWindow() override;
    MirrorWindow(const MirrorWindow&) = delete;
    MirrorWindow& operator=(const MirrorWindow&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Display;
    MirrorWindow(QWidget& widget, std::unique_ptr<Display> display);

    void show();
    void hide();
    void refreshLater();
    void refresh();
    void takeEvents();

    QPointer<QWidget> widget;
    std::unique_ptr<Display> display;
    bool refreshDue = false;
};

}  // namespace platform
