#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/window.h"

namespace platform {

/// The widgets of a window. They are deleted late, since the event that destroys a window may be one of theirs.
struct Window::Native {
    /// Takes over `outer`. `inside` is `outer` or lies in it, and is the parent of the child windows' widgets.
    Native(QWidget* outer, QWidget* inside);
    virtual ~Native();

    WindowWatch watch() const { return WindowWatch(self); }

    /// Brings the inside up to date with the outside, also while the window is hidden.
    virtual void arrange();
    /// Tells the window when its inside has changed.
    virtual void noteSize();
    virtual void invalidate(const QRect& area) { inside->update(area); }
    virtual void paintNow() {}
    virtual Canvas& canvas();
    /// The parent is going: the widgets must not go with it.
    virtual void leaveParent();

    QScrollBar* bar(Orientation way) const { return way == Orientation::horizontal ? horizontalBar : verticalBar; }

    QWidget* const outer;
    QWidget* const inside;
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;

    const std::shared_ptr<Window*> self = std::make_shared<Window*>();
    Window* parent = nullptr;
    std::vector<Window*> children;
    bool orphaned = false;
    std::map<int, QTimer*> timers;

    /// For controls that follow their parent's painting.
    enum class Placement { never, earlier, inThisPaint };
    Placement placement = Placement::never;

private:
    Size reportedSize;
    std::unique_ptr<Canvas> measuringCanvas;
};

/// The innermost window that the widget belongs to, or null.
Window* windowOf(const QWidget* widget);

/// Where keys go, or would go if the program were active. May be null.
QWidget* keyTarget();
/// The user, or the program, has turned to this window of its own.
void noteActiveTopLevel(QWidget* topLevel);

/// The widgets of a window that the suite draws.
std::unique_ptr<Window::Native> makeDrawnWindow(Window* parent, const WindowOptions& options);

/// Hands a window the events of its widgets: size, position, focus and closing, and with `input` keys and mouse.
void relayEvents(Window::Native& native, bool input);

/// Has a bar report to a window's onScroll in place of moving by itself.
void relayScrolling(QScrollBar& bar, WindowWatch receiver, int controlId);
void setBarRange(QScrollBar& bar, int minimum, int maximum, int page);
void setBarPosition(QScrollBar& bar, int position);

void dropPosted(const Window& window);

}  // namespace platform
