#include "filler/document/graphics/tools/creation_tool.h"

#include <algorithm>

#include "fcore/text/window/message_box.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/graphics/tools/undo_make_graphic.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"

namespace vireo {

bool _DRAWRECTANGLESTART = false;
uint16_t _RECTDEFAULTCORNERS = 0x2222;

namespace {

bool _TEMPRECTANGLEDISPLAYEDP = false;

struct ToolCursors {
    MouseCursor armed;
    MouseCursor dragging;
};

ToolCursors cursorsOf(TYPEMAKING kind) {
    switch (kind) {
    case TYPEMAKING::rectangle: return {_RECTANGLECURSOR, _RECTANGLECURSOR};
    case TYPEMAKING::ellipse:
    case TYPEMAKING::circle: return {_LEFTCURVE, _RIGHTCURVE};
    case TYPEMAKING::straightLine:
    case TYPEMAKING::line: return {_LINECURSOR, _LINECURSOR};
    case TYPEMAKING::roundRectangle: return {_LEFTROUND, _RIGHTROUND};
    case TYPEMAKING::textBlock: return {_LEFTCORNER, _TEXTCURSOR};
    default: return {_LEFTCORNER, _RIGHTCORNER};
    }
}

bool lineKindP(TYPEMAKING kind) {
    return kind == TYPEMAKING::line || kind == TYPEMAKING::straightLine;
}

/// The straight-line tool keeps to the axis along which the mouse has gone farther.
Point lineEnd(Point from, Point to) {
    if (_CURRENTTYPEMAKING != TYPEMAKING::straightLine) return to;
    const Region box = boxBetween(from, to);
    return box.height() < box.width() ? Point{to.x, from.y} : Point{from.x, to.y};
}

/// The section of the press may have gone since, with its page or its form.
bool draggingP() {
    return _DRAWRECTANGLESTART && _STARTSECTION && _MOUSEMODE == MouseMode::makeObject;
}

void RESETTOOLAFTERRECTANGLE() {
    if (_TOOLLOCKEDP) {
        SETCURRENTMOUSECURSOR(cursorsOf(_CURRENTTYPEMAKING).armed);
    } else {
        selectPointerTool();
    }
}

/// Takes the rubber band off the screen, and ends the drag.
void endDrag() {
    if (draggingP()) invalidateDragArea(rubberBandBox());
    _DRAWRECTANGLESTART = false;
    _TEMPRECTANGLEDISPLAYEDP = false;
}

void drawBandShape(const SimpleWindow& window, Point from, Point to) {
    platform::Canvas& canvas = window.canvas();
    const Region box = boxBetween(from, to);
    const Coord side = std::min(box.width(), box.height());
    const platform::Rect whole = window.toLogical(box.left, box.top, box.right, box.bottom);
    const platform::Rect square = window.toLogical(box.left, box.top, box.left + side, box.top + side);
    const Point middle = whole.centre();
    switch (_CURRENTTYPEMAKING) {
    case TYPEMAKING::straightLine:
    case TYPEMAKING::line: {
        const Point end = lineEnd(from, to);
        return window.drawLine(from.x, from.y, end.x, end.y);
    }
    case TYPEMAKING::ellipse: return canvas.drawEllipse(whole);
    case TYPEMAKING::circle: return canvas.drawEllipse(square);
    case TYPEMAKING::square: return canvas.drawRectangle(square);
    case TYPEMAKING::roundRectangle: {
        const int radius = window.scaleCoord(side) / 6;
        return canvas.drawRoundedRectangle(whole, {radius, radius, radius, radius});
    }
    case TYPEMAKING::field:
    case TYPEMAKING::listBox:
    case TYPEMAKING::comboBox: canvas.drawLine({whole.left, middle.y}, {whole.right, middle.y}); break;
    case TYPEMAKING::table: canvas.drawLine({middle.x, whole.top}, {middle.x, whole.bottom}); break;
    default: break;
    }
    canvas.drawRectangle(whole);
}

/// Null for the kinds that make no graphic here.
GRAPHIC* makeShape(SECTION& section, Point from, Point to) {
    const Region box = boxBetween(from, to);
    const auto make = [&](auto maker) { return &maker(section, box.left, box.top, box.width(), box.height()); };
    switch (_CURRENTTYPEMAKING) {
    case TYPEMAKING::rectangle: return make(CREATERECTANGLEINTERNAL);
    case TYPEMAKING::square: return make(CREATESQUAREINTERNAL);
    case TYPEMAKING::ellipse: return make(CREATEELLIPSEINTERNAL);
    case TYPEMAKING::circle: return make(CREATECIRCLEINTERNAL);
    case TYPEMAKING::roundRectangle: {
        RECT* rounded = make(CREATERECTANGLEINTERNAL);
        rounded->corners = _RECTDEFAULTCORNERS;
        return rounded;
    }
    case TYPEMAKING::straightLine:
    case TYPEMAKING::line: return &CREATELINEINTERNAL(section, from, lineEnd(from, to));
    default: return nullptr;
    }
}

}  // namespace

void SETUPCREATERECTANGLEOBJECT(TYPEMAKING kind, MouseCursor cursor) {
    endDrag();
    SELECTTOOL(MouseMode::makeObject, kind, _MOUSEMODE == MouseMode::makeObject && _CURRENTTYPEMAKING == kind);
    SETCURRENTMOUSECURSOR(cursor);
}

void CREATE_FIELD(TYPEMAKING kind) {
    const MouseCursor listCursor = kind == TYPEMAKING::listBox ? _LISTBOXCURSOR : _COMBOCURSOR;
    SETUPCREATERECTANGLEOBJECT(kind, kind == TYPEMAKING::field ? _FIELDCURSOR : listCursor);
}

void DRAWRECTANGLEMOUSEDOWN(const MouseInput& mouse) {
    if (!mouse.section) return beep();
    endDrag();
    if (mouse.shift && _CURRENTTYPEMAKING == TYPEMAKING::rectangle) _CURRENTTYPEMAKING = TYPEMAKING::square;
    if (mouse.shift && _CURRENTTYPEMAKING == TYPEMAKING::ellipse) _CURRENTTYPEMAKING = TYPEMAKING::circle;
    startDrag(*mouse.section, snapped(pressPoint(mouse)));
    SETCURRENTMOUSECURSOR(cursorsOf(_CURRENTTYPEMAKING).dragging);
    _DRAWRECTANGLESTART = true;
}

void DRAWRECTANGLEMOUSEMOVE(const MouseInput& mouse) {
    if (!draggingP() || !_STATE) return;
    if (!mouse.buttonHeld) return ABORTRECTANGLEDRAWING();

    DRAWTEMPRECTANGLE(_STATE->surface);
    const Point point = snapped(dragPoint(mouse));
    _TEMPX2 = point.x;
    _TEMPY2 = point.y;
    _TEMPRECTANGLEDISPLAYEDP = true;
    DRAWTEMPRECTANGLE(_STATE->surface);

    const Region box = rubberBandBox();
    SETSTATUSCOORDS(LOADRCSTRING(Msg::makingObject), box.left, box.top, box.width(), box.height());
}

void DRAWRECTANGLEMOUSEUP(const MouseInput& mouse) {
    if (!draggingP()) return;
    endDrag();
    // A text block is edited at once, and that takes over the mouse.
    const bool keepsTool = _CURRENTTYPEMAKING == TYPEMAKING::textBlock;
    CREATEOBJECTINTERNAL(*_STARTSECTION, {_MOUSE_START_X, _MOUSE_START_Y}, snapped(dragPoint(mouse)));
    if (!keepsTool) RESETTOOLAFTERRECTANGLE();
}

void DRAWRECTANGLEKEYDOWN(platform::Key key) {
    if (key == platform::Key::escape) ABORTRECTANGLEDRAWING();
}

void ABORTRECTANGLEDRAWING() {
    endDrag();
    _STARTSECTION = nullptr;
    RESETTOOLAFTERRECTANGLE();
}

void DRAWTEMPRECTANGLE(SimpleWindow& window) {
    if (!draggingP() || !_TEMPRECTANGLEDISPLAYEDP) return;
    const bool dotted = _CURRENTTYPEMAKING == TYPEMAKING::selection || _CURRENTTYPEMAKING == TYPEMAKING::textBlock;
    platform::Canvas& canvas = window.canvas();
    const platform::Canvas::Saved saved(canvas);
    canvas.setRasterOp(platform::RasterOp::notXor);
    canvas.setPen(dotted ? platform::Pen{platform::PenStyle::dot} : rubberBandPen(window));
    canvas.setBrush(platform::Brush::none());
    const Point corner = startSectionCorner();
    drawBandShape(window, {corner.x + _TEMPX1, corner.y + _TEMPY1}, {corner.x + _TEMPX2, corner.y + _TEMPY2});
}

void CREATEOBJECTINTERNAL(SECTION& section, Point from, Point to) {
    if (_CURRENTTYPEMAKING == TYPEMAKING::textBlock) {
        const Region box = boxBetween(from, to);
        modifyActiveForm();
        return CREATETEXTINTERNAL(section, box.left, box.top, box.width(), box.height());
    }
    if (lineKindP(_CURRENTTYPEMAKING) ? from == to : from.x == to.x || from.y == to.y) return;
    if (_CURRENTTYPEMAKING == TYPEMAKING::selection) return SELECTRECTANGLE(section, from.x, from.y, to.x, to.y);
    if (GRAPHIC* made = makeShape(section, from, to)) recordMadeGraphic(*made);
}

RECT& CREATERECTANGLEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height) {
    return section.ADDGRAPHIC(makeOwned<RECT>(&section, x, y, width, height), true);
}

RECT& CREATESQUAREINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height) {
    const Coord side = std::min(width, height);
    return CREATERECTANGLEINTERNAL(section, x, y, side, side);
}

VFELLIPSE& CREATEELLIPSEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height) {
    return section.ADDGRAPHIC(makeOwned<VFELLIPSE>(&section, x, y, width, height), true);
}

VFELLIPSE& CREATECIRCLEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height) {
    const Coord diameter = std::min(width, height);
    return CREATEELLIPSEINTERNAL(section, x, y, diameter, diameter);
}

LINE& CREATELINEINTERNAL(SECTION& section, Point from, Point to) {
    return section.ADDGRAPHIC(makeOwned<LINE>(&section, from.x, from.y, to.x, to.y), true);
}

}  // namespace vireo
