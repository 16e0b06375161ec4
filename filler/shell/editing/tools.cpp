/*
 * Keeps the mouse mode and the kind of object being made, and turns them into what the user sees
 * and what the mouse does. SELECTTOOL sets both; it also drops unfinished points, updates the
 * status line and moves the check mark in the menus. currentTool then maps the mode to the
 * handlers for mouse and key events. The functions at the end settle or drop work in progress when
 * a page goes out of sight or a graphic is destroyed.
 */
#include "filler/shell/editing/tools.h"

#include "filler/document/form/page.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/graphics/tools/placing_tools.h"
#include "filler/document/graphics/tools/polygon_tool.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/editing/moving.h"
#include "filler/shell/editing/pointer_tool.h"
#include "filler/shell/editing/shaping.h"
#include "filler/shell/editing/text_tool.h"

namespace vireo {

MouseMode _MOUSEMODE = MouseMode::select;
TYPEMAKING _CURRENTTYPEMAKING = TYPEMAKING::rectangle;
// The command of the locked tool, or 0 while the tool in use is not locked.
int _TOOLLOCKEDP = command::pointerTool;

namespace {

// Command 0 stands for a mode that no menu item shows; its status text is empty.
struct ToolName {
    int command = 0;
    std::string_view status;
};

/// The command of the tool that is checked in the menus.
int highlightedTool = 0;

ToolName creationToolName(TYPEMAKING kind) {
    switch (kind) {
    case TYPEMAKING::field: return {command::fieldTool, "Making Field"};
    case TYPEMAKING::rectangle: return {command::rectangleTool, "Making Rectangle"};
    case TYPEMAKING::ellipse: return {command::ellipseTool, "Making Oval"};
    case TYPEMAKING::circle: return {command::circleTool, "Making Circle"};
    case TYPEMAKING::straightLine: return {command::straightLineTool, "Making Horizontal or Vertical Line"};
    case TYPEMAKING::line: return {command::lineTool, "Making Diagonal Line"};
    case TYPEMAKING::square: return {command::squareTool, "Making Square"};
    case TYPEMAKING::button: return {command::buttonTool, "Making Action Button"};
    case TYPEMAKING::roundRectangle: return {command::roundRectangleTool, "Making Round Rectangle"};
    case TYPEMAKING::selection: return {command::selectRegionTool, "Selecting Region"};
    case TYPEMAKING::table: return {command::tableTool, "Making Table"};
    case TYPEMAKING::radioButton: return {command::radioButtonTool, "Making Radio Button"};
    case TYPEMAKING::checkBox: return {command::checkBoxTool, "Making Check Box"};
    case TYPEMAKING::textBlock: return {command::textTool, "Making Text Block"};
    case TYPEMAKING::listBox: return {command::listBoxTool, "Making Field"};
    case TYPEMAKING::comboBox: return {command::comboBoxTool, "Making Field"};
    }
    return {};
}

// The kind matters only for makeObject. Two modes can share a command: making a text block and
// editing text both give textTool, so going from one to the other leaves the check mark where it
// is.
ToolName toolName(MouseMode mode, TYPEMAKING kind) {
    switch (mode) {
    case MouseMode::select: return {command::pointerTool, "Select Object for Move or Shape"};
    case MouseMode::makeObject: return creationToolName(kind);
    case MouseMode::editText: return {command::textTool, "Edit Text"};
    case MouseMode::polygon: return {command::polygonTool, "Creating Polygon"};
    case MouseMode::splitField: return {command::splitFieldTool, "Split Field"};
    // One mode serves two commands, so a change of _USEMARKUPPEN can move the check mark although
    // the mode stays curve.
    case MouseMode::curve: return {_USEMARKUPPEN ? command::redPenTool : command::curveTool, "Creating Curve"};
    case MouseMode::placeBitmap: return {command::pictureTool, "Place Bitmap"};
    case MouseMode::placePopupNote: return {command::popupNoteTool, "Place Popup Note"};
    default: return {};
    }
}

void leaveOnEscape(const platform::KeyEvent& event) {
    if (event.key == platform::Key::escape) selectPointerTool();
}

void rectangleKeyDown(const platform::KeyEvent& event) {
    DRAWRECTANGLEKEYDOWN(event.key);
}

void polygonKeyDown(const platform::KeyEvent& event) {
    DRAWPOLYGONKEYDOWN(event.key);
}

}  // namespace

void SELECTTOOL(MouseMode mode, TYPEMAKING kind, bool lock) {
    const bool collectingPoints = _MOUSEMODE == MouseMode::polygon || _MOUSEMODE == MouseMode::curve;
    // Has to run while _MOUSEMODE still names the old mode, as the test compares the two. Choosing
    // the same mode again, polygon after polygon for example, does not abort the points collected
    // so far.
    if (collectingPoints && mode != _MOUSEMODE) ABORTDRAWPOLYGON(true);
    if (mode == MouseMode::select) SETCURRENTMOUSECURSOR(_ARROWCURSOR);
    _MOUSEMODE = mode;
    _CURRENTTYPEMAKING = kind;

    const ToolName tool = toolName(mode, kind);
    // Choosing the checked tool again without a lock leaves the status line, the menus and an
    // existing lock alone. With a lock it goes on, so that _TOOLLOCKEDP gets set.
    if (tool.command == highlightedTool && !lock) return;
    SETSTATUSSTRING(tool.status);
    _TOOLLOCKEDP = lock ? tool.command : 0;
    // The old mark goes before the new one comes. When the checked tool is chosen again with a
    // lock, both commands are the same, and the reverse order would leave it unchecked.
    if (highlightedTool != 0) CHECKMENU(highlightedTool, false);
    if (tool.command != 0) CHECKMENU(tool.command, true);
    highlightedTool = tool.command;
    if (const FormView* view = activeFormView())
        SETUPGRAPHICMENUS(mode == MouseMode::select ? view->firstSelected() : nullptr);
}

Tool currentTool() {
    switch (_MOUSEMODE) {
    case MouseMode::select:
        return {SELECTOBJECTMOUSEDOWN, SELECTOBJECTMOUSEMOVE, SELECTOBJECTMOUSEUP, HANDLESTARTEDITOR,
                HANDLEMOVESELECTKEYDOWN};
    case MouseMode::move:
        return {.mouseMove = MOVEOBJECTMOUSEMOVE,
                .mouseUp = [](const MouseInput&) { MOVEOBJECTMOUSEUP(); },
                .keyDown = HANDLEMOVESELECTKEYDOWN};
    case MouseMode::shape:
        return {.mouseMove = SHAPEGRAPHICMOUSEMOVE, .mouseUp = [](const MouseInput&) { SHAPEGRAPHICMOUSEUP(); }};
    case MouseMode::makeObject:
        return {DRAWRECTANGLEMOUSEDOWN, DRAWRECTANGLEMOUSEMOVE, DRAWRECTANGLEMOUSEUP, nullptr, rectangleKeyDown};
    case MouseMode::editText:
        return {EDITGRAPHICMOUSEDOWN, EDITGRAPHICMOUSEMOVE, editorMouseUp, nullptr, leaveOnEscape};
    case MouseMode::polygon:
        return {DRAWPOLYGONMOUSEDOWN, DRAWPOLYGONMOUSEMOVE, nullptr, DRAWPOLYGONMOUSEDOUBLE, polygonKeyDown};
    case MouseMode::curve: return {DRAWCURVEMOUSEDOWN, DRAWCURVEMOUSEMOVE, DRAWCURVEMOUSEUP, nullptr, polygonKeyDown};
    case MouseMode::paste: return {.mouseDown = HANDLEPASTEMOUSEDOWN, .keyDown = leaveOnEscape};
    case MouseMode::placeBitmap: return {.mouseDown = PLACEBITMAPMOUSEDOWN, .keyDown = leaveOnEscape};
    case MouseMode::placePopupNote: return {.mouseDown = PLACENOTEMOUSEDOWN, .keyDown = leaveOnEscape};
    case MouseMode::splitField: break;
    }
    return {};
}

platform::Point pagePointOf(const MouseInput& mouse) {
    Point point{mouse.x, mouse.y};
    // Only y depends on the section; x is kept. Without a section the point is taken as it is.
    if (mouse.section) _STATE->currentPage->TRANSLATESECTIONCOORDS(mouse.section, nullptr, point.y);
    return point;
}

bool draggingP() {
    return _MOUSEMODE == MouseMode::move || _MOUSEMODE == MouseMode::shape ||
           (_MOUSEMODE == MouseMode::makeObject && _DRAWRECTANGLESTART);
}

// A move or a shaping is finished and keeps its result, whereas a half drawn box is given up.
void endDrag() {
    if (_MOUSEMODE == MouseMode::move) MOVEOBJECTMOUSEUP();
    if (_MOUSEMODE == MouseMode::shape) SHAPEGRAPHICMOUSEUP();
    if (_DRAWRECTANGLESTART) ABORTRECTANGLEDRAWING();
}

void abandonTool() {
    // The drag is settled first, since endDrag tells by the mode what to end, and going back to
    // the pointer replaces the mode.
    endDrag();
    selectPointerTool();
}

void forgetInTools(const GRAPHIC& graphic) {
    // Compares addresses and reads nothing of the graphic, which is being destroyed. A pointer
    // left in the list would dangle.
    std::erase(_MOVEOBJECTS, &graphic);
}

}  // namespace vireo
