#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/events.h"
#include "platform/gui/geometry.h"

namespace platform {

struct Cursor;

enum class WindowKind {
    child,   ///< Inside its parent.
    tool,    ///< A small window with a title, which floats above its parent.
    splash,  ///< Without a frame, above all others, centred on the screen.
};

struct WindowOptions {
    WindowKind kind = WindowKind::child;
    bool scrollBars = false;  ///< Both bars, with the range 0 to 100. The mouse wheel works with or without them.
    Color background = color::white;
    bool takesFocus = true;  ///< When it is clicked.
};

/// A window that the suite draws itself, and the base of all other windows. Derive from it and override the handlers.
///
/// A window is made hidden and lasts as long as its object, which may be destroyed in one of its own handlers. When
/// the parent goes first, the object stays safe to use but never shows again. Handlers are called from the event loop
/// or by the operations that say so, never by a constructor or destructor.
class Window {
public:
    explicit Window(Window* parent, const WindowOptions& options = {});
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Window* parent() const;
    Window& topLevel();
    /// Oldest first.
    std::vector<Window*> children() const;

    /// The title of a window, the caption of a button or the contents of an edit, with '\n' between lines.
    virtual std::string text() const;
    virtual void setText(std::string_view text);

    virtual void show(bool shown = true);
    /// Whether the window itself is shown, whatever its parents are.
    bool isShown() const;
    void enable(bool enabled = true);
    bool isEnabled() const;
    void raise();

    /// The outside, within the parent's inside or, for a window of its own, on the screen.
    Rect bounds() const;
    /// Calls onSize at once when the inside changes.
    void setBounds(Rect outside);
    Rect screenBounds() const;
    /// Without frame, menu bar and scroll bars.
    Size insideSize() const;
    void setInsideSize(Size size);
    Point toScreen(Point inside) const;
    Point fromScreen(Point onScreen) const;

    void setFocus();
    /// Whether keys go here while the program is active.
    bool hasFocus() const;
    /// Whether this is the window, of all on the desktop, that the user works in.
    bool isActive() const;
    void setCursor(const Cursor& cursor);
    void setToolTip(std::string_view tip);

    /// The window's own canvas, whose state lasts. What is drawn on it, in or outside onPaint, stays until that area
    /// is painted again. Controls and frames have one that only measures.
    Canvas& canvas();
    /// Has the area, in pixels, filled with the background and painted when the program is next idle.
    void invalidate(std::optional<Rect> area = {});
    /// Paints now what is waiting to be painted.
    void update();

    void showScrollBar(Orientation bar, bool shown);
    /// `page` sets the length of the thumb, in the unit of the range; 0 gives it a usual length.
    void setScrollRange(Orientation bar, int minimum, int maximum, int page = 0);
    void setScrollPosition(Orientation bar, int position);
    int scrollPosition(Orientation bar) const;

    /// Calls onTimer again and again. Starting a running timer starts it afresh.
    void startTimer(int id, int milliseconds);
    void stopTimer(int id);

    // What is posted is delivered in order by any event loop, nested ones too, and is dropped with the window.
    void post(int message, int64_t argument = 0);
    void post(std::function<void()> action);
    void postCommand(int id);
    /// Posts a call of onClose.
    void postClose();
    bool isPosted(int message) const;
    void removePosted(int message);

    // The handlers. They are public so that one window can hand an event to another.

    /// `area` is in pixels, and drawing is clipped to it.
    virtual void onPaint(Canvas& /*canvas*/, Rect /*area*/) {}
    virtual void onSize(Size /*inside*/) {}
    virtual void onMove() {}
    virtual void onFocus(bool /*gained*/) {}
    /// The user asks to close the window. Nothing happens unless the handler does it.
    virtual void onClose() {}
    virtual void onKeyDown(const KeyEvent&) {}
    virtual void onKeyUp(const KeyEvent&) {}
    /// Follows onKeyDown for keys that type, and for Backspace, Tab, Enter and Esc ('\b', '\t', '\r', 27). There is
    /// none while Ctrl or Alt is held, nor for Delete, nor for characters that the code page lacks.
    virtual void onChar(char /*character*/) {}
    /// The window keeps the mouse until the button is released.
    virtual void onMouseDown(const MouseEvent&) {}
    virtual void onMouseMove(const MouseEvent&) {}
    virtual void onMouseUp(const MouseEvent&) {}
    /// Comes in place of the second onMouseDown.
    virtual void onDoubleClick(const MouseEvent&) {}
    virtual void onScroll(const ScrollEvent&) {}
    virtual void onTimer(int /*id*/) {}
    virtual void onMessage(int /*message*/, int64_t /*argument*/) {}
    /// A child window hands commands on to its parent unless this is overridden.
    virtual void onCommand(const CommandEvent& event);
    /// Likewise.
    virtual void onDrawItem(const DrawItemEvent& event);

    struct Native;
    Native& native() const { return *widgets; }

protected:
    explicit Window(std::unique_ptr<Native> native, Window* parent);

private:
    std::unique_ptr<Native> widgets;
};

/// Refers to a window for as long as it lasts, and is null afterwards. It tells whether a window has survived a call.
class WindowWatch {
public:
    WindowWatch() = default;
    explicit WindowWatch(Window& window);
    explicit WindowWatch(std::shared_ptr<Window*> slot) : slot(std::move(slot)) {}

    Window* get() const { return slot ? *slot : nullptr; }
    Window* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Window*> slot;
};

/// The window that gets the keys, or would get them if the program were active. May be null.
Window* focusedWindow();

}  // namespace platform
