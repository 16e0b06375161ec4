#pragma once

#include <cstdint>

#include "platform/gui/geometry.h"

namespace platform {

class Canvas;
class Control;

/// Letters and digits have the codes of 'A' to 'Z' and '0' to '9': see keyOf. Keys without a name are `other`.
enum class Key : uint8_t {
    other = 0,
    backspace = 0x08,
    tab = 0x09,
    enter = 0x0D,
    shift = 0x10,
    control,
    alt,
    pause,
    capsLock,
    escape = 0x1B,
    space = 0x20,
    pageUp,
    pageDown,
    end,
    home,
    left,
    up,
    right,
    down,
    insert = 0x2D,
    del,
    menu = 0x5D,
    f1 = 0x70,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    f13,
    f14,
    f15,
    f16,
};

constexpr Key keyOf(char capitalOrDigit) {
    return static_cast<Key>(capitalOrDigit);
}

struct KeyEvent {
    Key key = Key::other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool repeat = false;
};

enum class MouseButton { none, left, right, middle };

struct MouseEvent {
    Point position;                          ///< In pixels of the window's inside.
    MouseButton button = MouseButton::none;  ///< The one that went down or up; none for a move.
    bool leftDown = false;
    bool shift = false;
    bool control = false;
};

enum class ScrollCode { lineUp, lineDown, pageUp, pageDown, thumbPosition, thumbTrack, top, bottom, endScroll };

/// What the user asks of a scroll bar. The bar stays where it was until its position is set.
struct ScrollEvent {
    Orientation orientation = Orientation::vertical;
    ScrollCode code = ScrollCode::endScroll;
    int position = 0;   ///< Of the thumb, for the two thumb codes.
    int controlId = 0;  ///< 0 for the window's own bars.
};

enum class Notification {
    clicked,  ///< Also a menu command or an accelerator.
    selectionChanged,
    doubleClicked,
    textChanged,
    focusLost,  ///< From edits and editable combo boxes only.
};

/// Controls report what the user does to them, never what the program does.
struct CommandEvent {
    int id = 0;
    Notification notification = Notification::clicked;
    Control* control = nullptr;  ///< Null for a menu command or an accelerator.
};

/// Asks for the face of an owner-drawn control, on a canvas in pixels.
struct DrawItemEvent {
    int id;
    Canvas& canvas;
    Rect bounds;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

}  // namespace platform
