/*
 * Sets a window's mouse cursor, keeps a wait cursor over the whole application, and reads the
 * mouse position. A window's cursor goes to its inside widget, the wait cursor to Qt's
 * application-wide override stack. One flag remembers whether the wait cursor is shown, and
 * WaitCursorPause saves that flag, hides the cursor and on destruction puts the saved state back.
 */
#include "platform/gui/cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <utility>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"
#include "platform/gui/qt/session.h"

namespace platform {
namespace {

bool waitCursorShown = false;

Qt::CursorShape toQt(CursorShape shape) {
    switch (shape) {
    case CursorShape::iBeam: return Qt::IBeamCursor;
    case CursorShape::wait: return Qt::WaitCursor;
    case CursorShape::cross: return Qt::CrossCursor;
    case CursorShape::hand: return Qt::PointingHandCursor;
    case CursorShape::forbidden: return Qt::ForbiddenCursor;
    case CursorShape::sizeAll: return Qt::SizeAllCursor;
    case CursorShape::sizeNwse: return Qt::SizeFDiagCursor;
    case CursorShape::sizeNesw: return Qt::SizeBDiagCursor;
    case CursorShape::sizeWe: return Qt::SizeHorCursor;
    case CursorShape::sizeNs: return Qt::SizeVerCursor;
    case CursorShape::dragCopy: return Qt::DragCopyCursor;
    case CursorShape::arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void Window::setCursor(const Cursor& cursor) {
    QWidget& inside = *widgets->inside;
    if (!cursor.image) return inside.setCursor(toQt(cursor.shape));
    // Not every window system scales a cursor by its pixel ratio.
    const double ratio = inside.devicePixelRatioF();
    QPixmap face = toPixmap(cursor.image)
                       .scaled(toQt(cursor.image.size()) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // At ratio 1.5 a 32 by 32 image is now 48 by 48 pixels; with the ratio set Qt counts it as 32
    // by 32 again, so the hot spot stays unscaled.
    face.setDevicePixelRatio(ratio);
    inside.setCursor(QCursor(face, cursor.hotSpot.x, cursor.hotSpot.y));
}

void showWaitCursor(bool shown) {
    // Qt stacks override cursors, so pushing twice would need two restores. Leaving when nothing
    // changes keeps one entry at most.
    if (std::exchange(waitCursorShown, shown) == shown) return;
    ensureApplication();
    if (shown) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool isWaitCursorShown() {
    return waitCursorShown;
}

WaitCursorPause::WaitCursorPause() : wasShown(waitCursorShown) {
    showWaitCursor(false);
}
WaitCursorPause::~WaitCursorPause() {
    showWaitCursor(wasShown);
}

Point cursorPosition() {
    ensureApplication();
    return fromQt(QCursor::pos());
}

}  // namespace platform
