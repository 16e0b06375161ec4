/*
 * Translates Qt events on a window's widgets, and the actions of scroll bars, into calls of the
 * window's handlers. An event filter on the outer and inside widgets sorts events into keys, input
 * on the inside and changes of state; scroll bars report through their own signals instead. A
 * handler may destroy its window, so the code holds a WindowWatch and tests it before going on to
 * a further call.
 */
#include <QApplication>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <utility>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

/// Without a page size the thumb takes about this part of the bar.
constexpr int usualPagesInRange = 4;

// Owned by the outer widget as its QObject child, so it is deleted along with that widget.
class EventRelay : public QObject {
public:
    EventRelay(Window::Native& native, bool input) : QObject(native.outer), window(native.watch()), input(input) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        if (!window) return false;
        auto& widget = *static_cast<QWidget*>(target);
        // Without input, the widget handles its own keys and mouse, and just the changes of state
        // are relayed.
        if (!input) return relayState(widget, *event);
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            return relayKey(widget, *static_cast<QKeyEvent*>(event));
        }
        if (&widget == window->native().inside && relayInsideInput(widget, *event)) return true;
        return relayState(widget, *event);
    }

private:
    bool relayState(QWidget& widget, QEvent& event) {
        Window::Native& native = window->native();
        switch (event.type()) {
        case QEvent::Resize:
            // Size is taken from the inside and position from the outer widget, since the two
            // differ when there are scroll bars.
            if (&widget == native.inside) native.noteSize();
            return false;
        case QEvent::Move:
            if (&widget == native.outer) window->onMove();
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Posted, since the focus also moves while windows are being destroyed.
            window->post([watch = window, gained = event.type() == QEvent::FocusIn] { watch->onFocus(gained); });
            return false;
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (widget.isWindow()) noteActiveTopLevel(&widget);
            return false;
        case QEvent::Close:
            // Ignoring the event keeps Qt from hiding the widget; what happens next is left to
            // whoever receives the posted close.
            event.ignore();
            window->postClose();
            return true;
        default: return false;
        }
    }

    bool relayKey(const QWidget& widget, QKeyEvent& event) {
        // What a child control did not want comes here too.
        const QWidget* focus = widget.window()->focusWidget();
        // The focus lies in another window's widget, so the key is left to Qt's usual handling.
        if (focus && windowOf(focus) != window.get()) return false;
        event.accept();
        if (event.type() == QEvent::KeyRelease) {
            if (!event.isAutoRepeat()) window->onKeyUp(fromQt(event));
        } else {
            // The text is read and the watch copied before onKeyDown, because that handler may
            // destroy the window and this relay with it.
            const WindowWatch watch = window;
            const std::string typed = typedText(event);
            watch->onKeyDown(fromQt(event));
            type(watch, typed);
        }
        return true;
    }

    // Takes its own copy of the watch and tests it for each character, as onChar may destroy the
    // window halfway through the text.
    static void type(WindowWatch watch, const std::string& text) {
        for (const char character : text) {
            if (watch) watch->onChar(character);
        }
    }

    bool relayInsideInput(const QWidget& inside, QEvent& event) {
        switch (event.type()) {
        case QEvent::InputMethod:
            type(window, typedText(static_cast<QInputMethodEvent&>(event).commitString()));
            return true;
        case QEvent::Wheel: relayWheel(static_cast<QWheelEvent&>(event)); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: relayMouse(inside, static_cast<QMouseEvent&>(event)); return true;
        default: return false;
        }
    }

    void relayMouse(const QWidget& inside, QMouseEvent& event) {
        // Accepted even when the inside is disabled, so that the event does not travel on to the
        // parent widget.
        event.accept();
        const MouseEvent mouse = fromQt(event);
        if (!inside.isEnabled()) return;
        if (event.type() == QEvent::MouseMove) return window->onMouseMove(mouse);
        if (mouse.button == MouseButton::none) return;
        if (event.type() == QEvent::MouseButtonRelease) {
            // A release is dropped when its press landed on a child, so onMouseUp does not follow
            // a press that was never reported. The exchange also clears the mark for the next
            // press.
            if (!std::exchange(pressedOnChild, false)) window->onMouseUp(mouse);
            return;
        }
        pressedOnChild = inside.childAt(event.position().toPoint()) != nullptr;
        if (pressedOnChild) return;
        if (event.type() == QEvent::MouseButtonPress) {
            window->onMouseDown(mouse);
        } else {
            window->onDoubleClick(mouse);
        }
    }

    // Collects fine wheel movement until it makes whole notches of 120. Three turns of 50 leave a
    // rest of 50, then 100, then give one notch and a rest of 30. Negative turns work alike, since
    // division and remainder both round toward zero. With no whole notch the loop does not run, so
    // the direction in step is not used.
    void relayWheel(QWheelEvent& event) {
        event.accept();
        const QPoint turned = event.angleDelta();
        const bool sideways = std::abs(turned.x()) > std::abs(turned.y());
        const bool horizontal = sideways || event.modifiers().testFlag(Qt::ShiftModifier);
        wheelRest += sideways ? turned.x() : turned.y();
        const int notches = wheelRest / QWheelEvent::DefaultDeltasPerStep;
        wheelRest %= QWheelEvent::DefaultDeltasPerStep;

        const ScrollEvent step{horizontal ? Orientation::horizontal : Orientation::vertical,
                               notches > 0 ? ScrollCode::lineUp : ScrollCode::lineDown};
        const WindowWatch watch = window;
        for (int left = std::abs(notches); left > 0 && watch; --left) watch->onScroll(step);
    }

    WindowWatch window;
    bool input;
    bool pressedOnChild = false;
    int wheelRest = 0;
};

// The remaining actions, such as a plain move of the slider, count as tracking while the thumb is
// held and as a final position otherwise.
ScrollCode scrollCodeOf(int action, bool dragging) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::lineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::lineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::pageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::pageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::top;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::bottom;
    default: return dragging ? ScrollCode::thumbTrack : ScrollCode::thumbPosition;
    }
}

}  // namespace

// When outer and inside are the same widget, the second call merely reinstalls the filter, so each
// event is still relayed once.
void relayEvents(Window::Native& native, bool input) {
    auto* relay = new EventRelay(native, input);
    native.outer->installEventFilter(relay);
    native.inside->installEventFilter(relay);
}

void relayScrolling(QScrollBar& bar, WindowWatch receiver, int controlId) {
    const Orientation way = bar.orientation() == Qt::Horizontal ? Orientation::horizontal : Orientation::vertical;
    const auto report = [=](ScrollCode code, int position) {
        if (receiver) receiver->onScroll({way, code, position, controlId});
    };
    bar.setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(&bar, &QScrollBar::actionTriggered, &bar, [&bar, report](int action) {
        // Qt signals the action after moving the slider but before changing the value. Putting the
        // slider back leaves the bar where it was until the receiver moves it: at value 20 with a
        // page of 25, a page down reports 45 while the bar stays at 20. During a drag the slider
        // is left under the mouse.
        const int wanted = bar.sliderPosition();
        if (!bar.isSliderDown()) bar.setSliderPosition(bar.value());
        report(scrollCodeOf(action, bar.isSliderDown()), wanted);
    });
    // The end of a drag reports the final position first and endScroll after it.
    QObject::connect(&bar, &QScrollBar::sliderReleased, &bar, [&bar, report] {
        report(ScrollCode::thumbPosition, bar.sliderPosition());
        report(ScrollCode::endScroll, bar.sliderPosition());
    });
}

// A range of 0 to 100 without a page gets a page of 25 and a single step of 2; the lower bound of
// 1 keeps short ranges scrollable.
void setBarRange(QScrollBar& bar, int minimum, int maximum, int page) {
    bar.setRange(minimum, maximum);
    bar.setPageStep(page > 0 ? page : std::max(1, (maximum - minimum) / usualPagesInRange));
    bar.setSingleStep(std::max(1, bar.pageStep() / 10));
}

void setBarPosition(QScrollBar& bar, int position) {
    // The thumb stays under the mouse while it is dragged.
    if (!bar.isSliderDown()) bar.setValue(position);
}

}  // namespace platform
