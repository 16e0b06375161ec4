#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

/// The bit that marks an event that a client sent rather than the server.
constexpr uint8_t sentEventFlag = 0x80;

bool isKnownWindow(xcb_window_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const QWindow* window) { return window->handle() && window->winId() == id; });
}

/// Where the keys go now: the window with the keyboard, or else the one that takes keys next.
QWindow* windowTakingKeys() {
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    const QWidget* target = keyTarget();
    return target ? target->window()->windowHandle() : nullptr;
}

/// The desktop addresses each key to the window that has the keyboard when the key is pressed. Keys typed just behind
/// the Enter that closes a dialog, before the desktop has seen the dialog go, are addressed to the dialog or to a list
/// that one of its fields had open. The program reads them once the dialog's caller has gone on, such as opening the
/// form that the dialog chose, and has deleted the dialog by then; Qt drops the keys of windows that it knows no more.
class GoneWindowKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~sentEventFlag;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // A release has the layout of a press.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (isKnownWindow(key->event)) return false;
        const QWindow* now = windowTakingKeys();
        if (!now || !now->handle()) return false;
        key->event = static_cast<xcb_window_t>(now->winId());
        key->child = XCB_NONE;
        return false;
    }
};

}  // namespace

void keepKeysOfGoneWindows() {
    // Only the X platform reports its events in this form; the filter ignores the others.
    static GoneWindowKeys filter;
    qApp->installNativeEventFilter(&filter);
}

void handKeyboardOver(const QWidget& next) {
    const QWindow* to = next.windowHandle();
    if (!to || !to->handle() || !to->isVisible()) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection)) return;
    // Asked of the desktop itself: Qt learns of a move of the keyboard only later.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!focus || !isKnownWindow(focus->focus)) return;
    // A program may move the keyboard between its own windows while it has it. Done before the window goes, the move
    // leaves the desktop no moment in which the keyboard falls back to the desktop's root, where keys are lost.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(to->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace platform
