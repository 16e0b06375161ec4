/*
 * Reshapes the selected annotations while one of their handles is dragged. The press finds the
 * handle and takes hold of the graphics, each move applies the distance since the last one, and
 * the end lets go through the code shared with moving. Handle, last point and `shaped` are kept
 * here between those events.
 */
#include "filler/shell/editing/shaping.h"

#include <algorithm>

#include "filler/document/graphics/graphic.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/editing/moving.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

SHAPEHANDLE _CURRENTSHAPEHANDLE = SHAPEHANDLE::none;
/// The last point of the drag, on the grid.
Point shapePoint;
// Stays false if the pointer never reaches another grid point, and then no undo step is made.
bool shaped = false;

}  // namespace

SHAPEHANDLE FINDOBJECTTOSHAPE(const FormState& state, Point point) {
    for (const GRAPHIC* graphic : state.GETOBJECTSTOCUT()) {
        Region box;
        if (const SHAPEHANDLE handle = graphic->FINDHANDLE(point.x, point.y, box); handle != SHAPEHANDLE::none)
            return handle;
    }
    return SHAPEHANDLE::none;
}

MouseCursor cursorOf(SHAPEHANDLE handle) {
    switch (handle) {
    case SHAPEHANDLE::topLeft:
    case SHAPEHANDLE::bottomRight: return _CURSOR_SIZENWSE;
    case SHAPEHANDLE::topMiddle:
    case SHAPEHANDLE::bottomMiddle: return _CURSOR_SIZENS;
    case SHAPEHANDLE::leftMiddle:
    case SHAPEHANDLE::rightMiddle: return _CURSOR_SIZEWE;
    // The two remaining corners. `none` would end up here as well, so callers test for it first.
    default: return _CURSOR_SIZENESW;
    }
}

bool SHAPEGRAPHICMOUSEDOWN(const FormState& state, Point point) {
    _CURRENTSHAPEHANDLE = FINDOBJECTTOSHAPE(state, point);
    if (_CURRENTSHAPEHANDLE == SHAPEHANDLE::none) return false;
    _MOUSEMODE = MouseMode::shape;
    shapePoint = snapped(point);
    shaped = false;
    // Has to come before the first `SHAPE`, as it records the places that undo returns to.
    takeHoldOf(state.GETOBJECTSTOCUT());
    return true;
}

void SHAPEGRAPHICMOUSEMOVE(const MouseInput& mouse) {
    if (!mouse.buttonHeld) return SHAPEGRAPHICMOUSEUP();
    const Point point = pagePointOf(mouse);
    // Held at 0, so a drag beyond the left or top edge does not shape any further.
    const Point to = snapped({std::max(point.x, 0), std::max(point.y, 0)});
    const Point from = std::exchange(shapePoint, to);
    if (to == from || _MOVEOBJECTS.empty()) return;

    shaped = true;
    // The same handle and distance go to every held graphic, not just to the one whose handle was
    // caught.
    for (GRAPHIC* graphic : _MOVEOBJECTS)
        graphic->SHAPE(_STATE->surface, _CURRENTSHAPEHANDLE, to.x - from.x, to.y - from.y);
    showStatusOf(Msg::shaping, *_MOVEOBJECTS.front());
}

void SHAPEGRAPHICMOUSEUP() {
    letGo(shaped);
    SETSTATUSSTRING("");
}

}  // namespace vireo
