/*
 * Implements the general window operations on top of the widgets held in Native. Parents and
 * children are linked by plain pointers, which the constructor and destructor keep in step on both
 * sides; a parent does not own its children. Calls that can run handlers hold a WindowWatch, since
 * a handler may destroy the window midway. Commands and item drawing that a window does not handle
 * climb to its parent until they reach a top-level window.
 */
#include "platform/gui/window.h"

#include <QApplication>
#include <QScreen>
#include <utility>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

// The top-level widget remembers its focus widget even while it is inactive, so this also holds
// when another program has the keys.
bool holdsFocus(const QWidget& widget) {
    const QWidget* focus = widget.window()->focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

/// Qt would pass the focus to whichever control comes next; keys should go back to the drawn page.
void returnFocusToParent(const Window::Native& native) {
    if (!native.parent || native.outer->isWindow() || !holdsFocus(*native.outer)) return;
    QWidget* parentInside = native.parent->native().inside;
    if (parentInside->focusPolicy() != Qt::NoFocus) parentInside->setFocus();
}

}  // namespace

Window::Window(Window* parent, const WindowOptions& options) : Window(makeDrawnWindow(parent, options), parent) {}

Window::Window(std::unique_ptr<Native> native, Window* parent) : widgets(std::move(native)) {
    *widgets->self = this;
    widgets->parent = parent;
    if (parent) parent->widgets->children.push_back(this);
}

Window::~Window() {
    *widgets->self = nullptr;
    // The shared self pointer is already null here, so callbacks set off by the steps below find
    // no window.
    dropPosted(*this);
    returnFocusToParent(*widgets);
    // Children outlive the parent as orphans. leaveParent clears their parent pointer, so their
    // own destructors do not reach back into this object.
    for (Window* child : std::exchange(widgets->children, {})) child->widgets->leaveParent();
    if (widgets->parent) std::erase(widgets->parent->widgets->children, this);
}

Window* Window::parent() const {
    return widgets->parent;
}

Window& Window::topLevel() {
    return widgets->outer->isWindow() || !parent() ? *this : parent()->topLevel();
}

std::vector<Window*> Window::children() const {
    return widgets->children;
}

std::string Window::text() const {
    return fromQt(widgets->outer->windowTitle());
}
void Window::setText(std::string_view text) {
    widgets->outer->setWindowTitle(toQt(text));
}

void Window::show(bool shown) {
    // An orphan's outer widget has no parent any more, so showing it would open it as a window of
    // its own.
    if (widgets->orphaned) return;
    QWidget& outer = *widgets->outer;
    // This must come before the hiding, while the focus is still inside the widget.
    if (!shown) returnFocusToParent(*widgets);
    if (shown && outer.windowType() == Qt::SplashScreen) {
        outer.move(outer.screen()->geometry().center() - outer.rect().center());
    }
    outer.setVisible(shown);
}

bool Window::isShown() const {
    // Not isVisible(), which would be false for a shown child of a hidden parent.
    return !widgets->outer->isHidden();
}

void Window::enable(bool enabled) {
    if (!enabled) returnFocusToParent(*widgets);
    widgets->outer->setEnabled(enabled);
}

bool Window::isEnabled() const {
    return widgets->outer->isEnabled();
}
void Window::raise() {
    widgets->outer->raise();
}

Rect Window::bounds() const {
    const QWidget& outer = *widgets->outer;
    if (outer.isWindow() || !parent()) return fromQt(outer.frameGeometry());
    // A child's position is counted from the parent's inside, wherever its outer widget hangs in
    // the widget tree.
    return Rect::at(parent()->fromScreen(screenBounds().topLeft()), fromQt(outer.size()));
}

void Window::setBounds(Rect outside) {
    const WindowWatch watch(*this);
    QWidget& outer = *widgets->outer;
    if (outer.isWindow()) {
        outer.move(toQt(outside.topLeft()));
        // resize() leaves out the frame, so its share is taken off: 400 by 300 outside with a
        // frame adding 10 and 30 gives 390 by 270.
        outer.resize(toQt(outside.size()) - (outer.frameSize() - outer.size()));
    } else {
        outer.setGeometry(toQt(outside));
    }
    // Moving and resizing can run handlers that destroy this window.
    if (watch) widgets->arrange();
}

Rect Window::screenBounds() const {
    const QWidget& outer = *widgets->outer;
    return fromQt(outer.isWindow() ? outer.frameGeometry() : QRect(outer.mapToGlobal(QPoint()), outer.size()));
}

Size Window::insideSize() const {
    return fromQt(widgets->inside->size());
}

void Window::setInsideSize(Size size) {
    const WindowWatch watch(*this);
    // A control that has just been hidden still counts towards the smallest size until the layout has run.
    if (QLayout* layout = widgets->outer->layout()) layout->activate();
    // Arranged first so that the difference taken next is up to date, and again afterwards so that
    // the inside follows the new outer size.
    if (watch) widgets->arrange();
    // Adds what the outer widget has beyond the inside: with 300 by 200 outside and 280 by 150
    // inside, asking for 400 by 300 resizes the outer to 420 by 350.
    if (watch) widgets->outer->resize(toQt(size) + widgets->outer->size() - widgets->inside->size());
    if (watch) widgets->arrange();
}

Point Window::toScreen(Point inside) const {
    return fromQt(widgets->inside->mapToGlobal(toQt(inside)));
}
Point Window::fromScreen(Point onScreen) const {
    return fromQt(widgets->inside->mapFromGlobal(toQt(onScreen)));
}

void Window::setFocus() {
    QWidget* inside = widgets->inside;
    // Noted even when the program is inactive, so that keyTarget() finds this window first among
    // those without a modal widget.
    noteActiveTopLevel(inside->window());
    // Only among our own windows: the focus is never taken from another program.
    if (QApplication::activeWindow() && !inside->isActiveWindow() && !QApplication::activeModalWidget()) {
        inside->activateWindow();
    }
    inside->setFocus();
}

bool Window::hasFocus() const {
    return focusedWindow() == this;
}

bool Window::isActive() const {
    return widgets->inside->isActiveWindow();
}

void Window::setToolTip(std::string_view tip) {
    widgets->inside->setToolTip(toQt(tip).toHtmlEscaped());
}

Canvas& Window::canvas() {
    return widgets->canvas();
}

void Window::invalidate(std::optional<Rect> area) {
    const Size size = insideSize();
    const Rect wanted = area.value_or(Rect::at({}, size));
    // A pixel more on every side takes in smoothed edges and the rounding of logical units.
    const auto span = [](int a, int b, int limit) {
        // Takes the edges in either order and limits them to just outside the window, so that huge
        // coordinates cannot overflow. With a limit of 100, edges 20 and 10 give 9 and 21, while
        // -500 and 900 give -3 and 102.
        return std::pair(std::clamp(std::min(a, b), -2, limit + 1) - 1, std::clamp(std::max(a, b), -2, limit + 1) + 1);
    };
    const auto [left, right] = span(wanted.left, wanted.right, size.width);
    const auto [top, bottom] = span(wanted.top, wanted.bottom, size.height);
    widgets->invalidate(toQt(Rect{left, top, right, bottom}));
}

void Window::update() {
    widgets->paintNow();
}

void Window::showScrollBar(Orientation bar, bool shown) {
    // A window without this bar ignores the call, as do the other scroll methods; scrollPosition
    // then gives 0.
    if (!widgets->bar(bar)) return;
    widgets->bar(bar)->setVisible(shown);
    widgets->arrange();
}

void Window::setScrollRange(Orientation bar, int minimum, int maximum, int page) {
    if (widgets->bar(bar)) setBarRange(*widgets->bar(bar), minimum, maximum, page);
}

void Window::setScrollPosition(Orientation bar, int position) {
    if (widgets->bar(bar)) setBarPosition(*widgets->bar(bar), position);
}

int Window::scrollPosition(Orientation bar) const {
    return widgets->bar(bar) ? widgets->bar(bar)->value() : 0;
}

void Window::startTimer(int id, int milliseconds) {
    // A first use of the id leaves a null entry to fill; a later one reuses the timer, and start()
    // begins it afresh with the new interval.
    QTimer*& timer = widgets->timers[id];
    if (!timer) {
        timer = new QTimer(widgets->outer);
        // The timer is deleted with the outer widget, which can be later than the window, so the
        // watch is checked before each call.
        timer->callOnTimeout([watch = WindowWatch(*this), id] {
            if (watch) watch->onTimer(id);
        });
    }
    timer->start(milliseconds);
}

void Window::stopTimer(int id) {
    // The entry stays in the map, and startTimer can start the same timer again.
    if (const auto found = widgets->timers.find(id); found != widgets->timers.end()) found->second->stop();
}

void Window::onCommand(const CommandEvent& event) {
    // A top-level window keeps the event even if it has a parent, so a command does not pass from
    // one top-level window to another.
    if (parent() && !widgets->outer->isWindow()) parent()->onCommand(event);
}

void Window::onDrawItem(const DrawItemEvent& event) {
    if (parent() && !widgets->outer->isWindow()) parent()->onDrawItem(event);
}

Window* focusedWindow() {
    // Also names a window while the program is inactive, since keyTarget() goes by the window last
    // turned to. Null when there is no target or it belongs to no window.
    return windowOf(keyTarget());
}

}  // namespace platform
