/*
 * Thin helpers over the platform's windows, together with the one piece of state that they share:
 * a watch on the window that owns the library's dialogs and error boxes. The dialog and message
 * functions look that owner up at the moment of use. The frame functions paint around children on
 * the parent's canvas, and the size and coordinate functions pass straight through to the window.
 * handleScrollAmount touches no window: it only computes a new position, which the caller must
 * apply.
 */
#include "fcore/text/window/window_utilities.h"

#include <algorithm>

#include "fcore/object/settings/messages.h"
#include "fcore/text/drawing/coordinates.h"
#include "fcore/text/drawing/primitives.h"
#include "fcore/text/window/message_box.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform;

// A watch instead of a plain pointer, so that get gives null once the window is destroyed.
WindowWatch _MemoryMainWnd;

// Works by exclusion: a control kind that is not listed here gets a frame.
bool takesFrame(ControlKind kind) {
    return kind != ControlKind::label && kind != ControlKind::picture && kind != ControlKind::pushButton &&
           kind != ControlKind::checkBox && kind != ControlKind::radioButton && kind != ControlKind::groupBox;
}

}  // namespace

void DLLSetMemoryMainWnd(Window* window) {
    setMemoryMainWindow(window);
    // The hook captures no window but asks for the owner at each message, so it follows later
    // calls of setMemoryMainWindow.
    setMessageHook([](std::string_view text, std::string_view caption) {
        DllErrorMessageString(memoryMainWindow(), text, caption);
    });
}

void setMemoryMainWindow(Window* window) {
    _MemoryMainWnd = window ? WindowWatch(*window) : WindowWatch();
}

Window* memoryMainWindow() {
    return _MemoryMainWnd.get();
}

bool runDialogBox(Dialog& dialog, Window* owner) {
    const int result = dialog.run(owner);
    // A failure while the program is quitting stays silent, though the result is still false. A
    // refusal never gets a message.
    if (result == Dialog::failed && !isQuitting()) DLLErrorMessage(libraryText::noDialogBox);
    return result != Dialog::failed && result != Dialog::refused;
}

bool runDLLDialogBox(Dialog& dialog) {
    return runDialogBox(dialog, memoryMainWindow());
}

void paint3DChildWindow(Canvas& canvas, const Window& child) {
    const Rect box = child.bounds();
    // Only the left and top edges move outwards: a child at 10, 10, 50, 30 is framed at 9, 9, 50,
    // 30.
    draw3dRectangle(canvas, {box.left - 1, box.top - 1, box.right, box.bottom});
}

void Put3DOnChildren(Window& parent, std::optional<ControlKind> kind) {
    Canvas& canvas = parent.canvas();
    // Must come before the change of map mode, which it undoes when the function returns.
    const Canvas::Saved saved(canvas);
    canvas.setMapMode(MapMode::pixels);
    for (const Window* child : parent.children()) {
        const auto* control = dynamic_cast<const Control*>(child);
        // Without a kind, value_or compares the control's kind with itself, which always matches.
        // A child that is no control is framed only when no kind was asked for.
        const bool wanted =
            control ? takesFrame(control->kind()) && control->kind() == kind.value_or(control->kind()) : !kind;
        if (wanted && child->isShown() && child->children().empty()) paint3DChildWindow(canvas, *child);
    }
}

Rect getWindowOutsideSize(const Window& window) {
    return window.screenBounds();
}
Rect getWindowInsideSize(const Window& window) {
    return Rect::at({}, window.insideSize());
}
void setWindowOutsideSize(Window& window, int x, int y, int width, int height) {
    window.setBounds(Rect::at({x, y}, {width, height}));
}
void setWindowInsideSize(Window& window, int width, int height) {
    window.setInsideSize({width, height});
}
Rect getItemRegion(const Control& list, int index) {
    return list.itemBounds(index);
}
void convertClientToScreen(const Window& window, Point& point) {
    point = window.toScreen(point);
}
void convertScreenToClient(const Window& window, Point& point) {
    point = window.fromScreen(point);
}
void invalidateRegion(Window& window, Rect region) {
    window.invalidate(region);
}

void setTheFocus(Window* window) {
    if (window) window->setFocus();
}

std::optional<int32_t> handleScrollAmount(ScrollCode code, int thumb, int32_t current, int32_t maximum, int32_t line,
                                          int32_t page, int32_t range) {
    const auto within = [&](int64_t position) {
        // std::clamp needs its bounds in order, so a negative maximum counts as 0.
        return static_cast<int32_t>(std::clamp<int64_t>(position, 0, std::max(0, maximum)));
    };
    // The sums are done in 64 bits, where adding a line or page to a position near the 32-bit
    // limit cannot overflow before the clamp.
    const int64_t from = current;
    switch (code) {
    case ScrollCode::lineUp: return current == 0 ? std::nullopt : std::optional(within(from - line));
    case ScrollCode::lineDown: return within(from + line);
    // A page step is one line short of a page, which keeps a line of the old view visible. With a
    // page of 100 and a line of 10, position 250 goes up to 160 or down to 340.
    case ScrollCode::pageUp: return current == 0 ? std::nullopt : std::optional(within(from - page + line));
    case ScrollCode::pageDown: return current == maximum ? std::nullopt : std::optional(within(from + page - line));
    case ScrollCode::thumbPosition:
    // The product is taken as a double, so that it cannot overflow. Thumb 25 of range 100 with
    // maximum 1000 leads to 250; an empty range leads to 0 instead of a division by zero.
    case ScrollCode::thumbTrack: return within(range > 0 ? makeCoord(static_cast<double>(maximum) * thumb / range) : 0);
    case ScrollCode::bottom: return within(int64_t{maximum} - line);
    case ScrollCode::endScroll: return std::nullopt;
    case ScrollCode::top: break;
    }
    // Reached for the top, and for a code that no case handles.
    return 0;
}

}  // namespace vireo
