#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <future>

#include "platform/bars/icon.h"

namespace platform {

/// A button of a bar, which shows a face only under the mouse or while it is down or marked. It never takes the focus.
class FlatButton : public QAbstractButton {
public:
    FlatButton(Icon icon, int iconSide, QSize size);

    QSize sizeHint() const override { return wantedSize; }
    /// Shows the button as switched on. A click does not change that.
    void setMarked(bool on);
    bool isMarked() const { return marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon artwork;
    int iconSide;
    QSize wantedSize;
    /// Made at the first paint from what a thread of its own has drawn meanwhile, so that an icon that is never seen
    /// costs the program's own thread nothing.
    QPixmap face;
    std::future<QImage> drawing;
    qreal drawingRatio = 0;
    bool marked = false;
};

/// The icon as a square of `side` pixels at a pixel ratio.
QImage renderIcon(const Icon& icon, int side, qreal ratio);
/// The same on a thread of its own, which draws one icon after another. No future when there is no thread to be had:
/// the caller then draws the icon itself when it is needed.
std::future<QImage> renderIconSoon(const Icon& icon, int side, qreal ratio);

/// The colour of the lines that part a bar from the windows, and its groups from each other.
QColor dividerColor();

}  // namespace platform
