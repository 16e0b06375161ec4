#pragma once

#include "platform/gui/geometry.h"
#include "platform/gui/image.h"

namespace platform {

enum class CursorShape {
    arrow,
    iBeam,
    wait,
    cross,
    hand,
    forbidden,
    sizeAll,
    sizeNwse,
    sizeNesw,
    sizeWe,
    sizeNs,
    dragCopy,
};

/// One of the desktop's mouse cursors or, when it has an image, one of our own.
struct Cursor {
    CursorShape shape = CursorShape::arrow;
    Image image;
    Point hotSpot;
};

/// Shows the wait cursor over every window, except while a modal dialog waits for the user. Calls do not nest.
void showWaitCursor(bool shown);
/// Whether it shows at the moment; a dialog that waits for the user hides it.
bool isWaitCursorShown();

/// In screen coordinates.
Point cursorPosition();

}  // namespace platform
