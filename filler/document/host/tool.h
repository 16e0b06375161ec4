#pragma once

// The tools of the form windows. One is armed at a time, and a form window hands it the mouse and the keys.

#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class SECTION;

enum class MouseMode {
    select = 0,
    move = 1,
    makeObject = 2,  ///< of the kind in `_CURRENTTYPEMAKING`
    shape = 3,
    editText = 4,
    polygon = 6,
    splitField = 7,
    paste = 8,
    curve = 9,
    placeBitmap = 10,
    placePopupNote = 11,
};

/// What the creation tool makes.
enum class TYPEMAKING {
    field = 0,
    rectangle = 1,
    ellipse = 2,
    circle = 3,
    straightLine = 4,
    line = 5,
    square = 6,
    button = 7,
    roundRectangle = 8,
    selection = 9,
    table = 10,
    radioButton = 11,
    checkBox = 12,
    textBlock = 13,
    listBox = 14,
    comboBox = 15,
};

/// A mouse event as a tool gets it.
struct MouseInput {
    SECTION* section = nullptr;  ///< the section under the mouse, if any
    Coord x = 0;                 ///< in that section's coordinates
    Coord y = 0;
    bool leftButton = false;  ///< the button that went down or up is the left one
    bool rightButton = false;
    bool buttonHeld = false;  ///< some button is down
    bool shift = false;
    bool control = false;
};

extern MouseMode _MOUSEMODE;
extern TYPEMAKING _CURRENTTYPEMAKING;
/// The command of the armed tool while it stays armed after each use; 0 when the pointer follows one use.
extern int _TOOLLOCKEDP;

/// Arms a tool, checks its command in the menus and names it in the status line.
void SELECTTOOL(MouseMode mode, TYPEMAKING kind, bool lock);
inline void SELECTTOOL(MouseMode mode, bool lock) {
    SELECTTOOL(mode, TYPEMAKING::field, lock);
}

/// Goes back to the pointer.
inline void selectPointerTool() {
    SELECTTOOL(MouseMode::select, true);
}

/// Ends a drag of the selection rectangle: the annotations that it touches become the selection.
void SELECTRECTANGLE(SECTION& section, Coord x0, Coord y0, Coord x1, Coord y1);

/// Ends a drag of the text tool: makes an empty text of that box and starts editing it.
void CREATETEXTINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height);

}  // namespace vireo
