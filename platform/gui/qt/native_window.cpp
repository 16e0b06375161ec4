/*
 * Keeps a map from each window's outer widget to its Native, filled by the constructor and cleared
 * by the destructor, so that a widget can be traced back to its window. A second list holds the
 * top-level widgets in the order they were last turned to, and decides where keys go while no
 * modal widget is open.
 */
#include "platform/gui/qt/native_window.h"

#include <QApplication>
#include <QLayout>
#include <utility>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

std::map<const QWidget*, Window::Native*>& nativeWindows() {
    // Never destroyed: windows in static objects may go later.
    static auto& windows = *new std::map<const QWidget*, Window::Native*>;
    return windows;
}

/// The latest last.
QList<QPointer<QWidget>> activeTopLevels;

}  // namespace

WindowWatch::WindowWatch(Window& window) : slot(window.native().self) {}

Window::Native::Native(QWidget* outer, QWidget* inside) : outer(outer), inside(inside) {
    nativeWindows()[outer] = this;
    outer->hide();
}

Window::Native::~Native() {
    nativeWindows().erase(outer);
    // The timers may be children of the outer widget, which lives on until the event loop deletes
    // it, so they would still fire unless stopped here.
    for (const auto& entry : timers) entry.second->stop();
    outer->hide();
    outer->setParent(nullptr);
    outer->deleteLater();
}

void Window::Native::arrange() {
    // Qt puts off the layout of a hidden widget, so it is run by hand here; a visible one is left
    // to Qt.
    if (QLayout* layout = outer->layout(); layout && !outer->isVisible()) {
        layout->invalidate();
        layout->activate();
    }
    noteSize();
}

void Window::Native::noteSize() {
    const Size size = fromQt(inside->size());
    // The new size is stored before onSize runs, so a nested call with the same size reports
    // nothing. While there is no window, the size is not stored either.
    if (*self && std::exchange(reportedSize, size) != size) (*self)->onSize(size);
}

Canvas& Window::Native::canvas() {
    if (!measuringCanvas) measuringCanvas = std::make_unique<Canvas>();
    return *measuringCanvas;
}

void Window::Native::leaveParent() {
    parent = nullptr;
    orphaned = true;
    outer->setParent(nullptr);
}

// Inner widgets are not in the map, so the search climbs to the nearest ancestor that is. The
// result is also null for a window whose destructor has begun.
Window* windowOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto found = nativeWindows().find(widget); found != nativeWindows().end())
            return *found->second->self;
    }
    return nullptr;
}

void noteActiveTopLevel(QWidget* topLevel) {
    activeTopLevels.removeIf([&](const QWidget* other) { return !other || other == topLevel; });
    activeTopLevels.append(topLevel);
}

QWidget* keyTarget() {
    if (const auto modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    // The latest visible window without a focus widget is used only if no other visible one has a
    // focus widget.
    QWidget* withoutFocus = nullptr;
    for (auto topLevel = activeTopLevels.rbegin(); topLevel != activeTopLevels.rend(); ++topLevel) {
        if (!*topLevel || !(*topLevel)->isVisible()) continue;
        if (QWidget* focus = (*topLevel)->focusWidget()) return focus;
        if (!withoutFocus) withoutFocus = *topLevel;
    }
    return withoutFocus;
}

}  // namespace platform
