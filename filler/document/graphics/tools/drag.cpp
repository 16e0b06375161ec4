#include "filler/document/graphics/tools/drag.h"

#include <algorithm>

#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"

namespace vireo {

SECTION* _STARTSECTION = nullptr;
Coord _MOUSE_START_X = 0, _MOUSE_START_Y = 0;
Coord _TEMPX1 = 0, _TEMPY1 = 0, _TEMPX2 = 0, _TEMPY2 = 0;

namespace {

constexpr Coord rubberBandMargin = 20;

Coord startSectionTop() {
    const PAGE* page = _STARTSECTION ? _STARTSECTION->GETPAGE() : nullptr;
    return page ? page->GETSECTIONYOFFSET(_STARTSECTION) : 0;
}

}  // namespace

void startDrag(SECTION& section, Point point) {
    _STARTSECTION = &section;
    _MOUSE_START_X = _TEMPX1 = _TEMPX2 = point.x;
    _MOUSE_START_Y = _TEMPY1 = _TEMPY2 = point.y;
}

Point pressPoint(const MouseInput& mouse) {
    return {std::max(0, mouse.x), std::max(0, mouse.y)};
}

Point dragPoint(MouseInput mouse) {
    const PAGE* page = _STARTSECTION ? _STARTSECTION->GETPAGE() : nullptr;
    if (page && mouse.section) page->TRANSLATESECTIONCOORDS(mouse.section, _STARTSECTION, mouse.y);
    return pressPoint(mouse);
}

Point snapped(Point point) {
    COERCECOORD(point.x, point.y);
    return point;
}

Region rubberBandBox() {
    return boxBetween({_TEMPX1, _TEMPY1}, {_TEMPX2, _TEMPY2});
}

Point startSectionCorner() {
    const Point offset = _STATE ? _STATE->GETFORMOFFSET() : Point{};
    return {offset.x, offset.y + startSectionTop()};
}

platform::Pen rubberBandPen(const SimpleWindow& window) {
    return {_DEFAULTPENSTYLE, window.scaleCoord(_DEFAULTTHICKNESS), platform::color::black};
}

void invalidateDragArea(const Region& box) {
    if (_STATE) _STATE->INVALIDATE(box.moved(0, startSectionTop()).widened(rubberBandMargin + _DEFAULTTHICKNESS));
}

void armTool(MouseMode mode, MouseCursor cursor) {
    const bool armedAlready = _MOUSEMODE == mode;
    SELECTTOOL(mode, armedAlready);
    SETCURRENTMOUSECURSOR(cursor);
}

void releaseTool() {
    if (!_TOOLLOCKEDP) selectPointerTool();
}

void forgetDragIn(const GRAPHIC& graphic) {
    if (_STARTSECTION == &graphic) _STARTSECTION = nullptr;
}

}  // namespace vireo
