#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ui.h"

namespace test {

/// Notices each modal dialog and pop-up menu as it shows, and deals with it from inside its event loop.
class Ui::Watcher : public QObject {
public:
    struct Announcement {
        std::string description;
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> work;
    };

    struct Message {
        std::string text;
        bool announced;
    };

    Watcher();
    ~Watcher() override;

    bool eventFilter(QObject* target, QEvent* event) override;
    void settle();

    std::deque<Announcement> announcements;
    std::deque<std::string> popupAnswers;
    std::deque<Message> messages;
    bool tolerant = false;
    int beepsTaken;

    Mouse mouse;
    Qt::MouseButtons buttonsDown;
    /// Runs on from test to test, or Qt would take the first click of each for the second of a double click.
    static inline int mouseTime = 0;
    /// Each waits to do something for the test. Those that still wait when the test ends do nothing.
    std::vector<std::jthread> laterKeys;

private:
    void handle(QDialog& dialog);
    void handle(QMenu& popup);

    int activity = 0;
};

/// Without '&', "..." and the accelerator.
QString plainCaption(QString caption);
/// The shown button with this caption, or null.
QAbstractButton* findButton(const QWidget& within, std::string_view caption);
/// With the mouse. Fails the test when the button cannot be used.
void pressButton(QAbstractButton& button);
/// Opens the menus along the path as the user would. Null when there is no such item.
QAction* findMenuAction(QWidget& menu, std::string_view path);
/// Turns to the tab that holds the widget, and fails the test when the user still could not work it.
bool reach(QWidget& widget);

}  // namespace test
