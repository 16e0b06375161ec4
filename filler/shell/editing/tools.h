#pragma once

#include "filler/document/host/tool.h"
#include "platform/gui/events.h"

namespace vireo {

class GRAPHIC;

/// What a mouse mode does with the events of the active form window. It ignores those for which it has no function.
struct Tool {
    using MouseHandler = void (*)(const MouseInput&);

    MouseHandler mouseDown = nullptr;
    MouseHandler mouseMove = nullptr;
    MouseHandler mouseUp = nullptr;
    MouseHandler doubleClick = nullptr;
    void (*keyDown)(const platform::KeyEvent&) = nullptr;
};

Tool currentTool();

/// The mouse in the coordinates of the current page, which are also those of its annotations.
platform::Point pagePointOf(const MouseInput& mouse);

/// Whether objects are being moved or shaped, or a box is being dragged out.
bool draggingP();

/// Ends a move or a shaping where it stands, as one undo step.
void endDrag();

/// Ends whatever the tool is in the middle of, since its page is going out of sight, and goes back to the pointer.
void abandonTool();

/// Drops what the tools hold of a graphic that is being destroyed.
void forgetInTools(const GRAPHIC& graphic);

}  // namespace vireo
