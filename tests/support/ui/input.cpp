// Keys and mouse enter where the window system's do, so they take the same way through Qt.

#include "platform/gui/qt/input.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"
#include "tests/support/ui/watcher.h"

namespace test {
namespace {

using namespace platform;

/// Between two clicks that are not to count as a double click.
constexpr int longPause = 5000;

// The target is looked up anew for each half, since the press may close a window or move the
// focus, and the release then goes to whatever takes keys by that time. Having no target fails the
// test on the press only: after a key that closed the last window, nothing is left to release it
// in.
void strike(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Qt knows Shift+Tab as a key of its own, and its focus handling looks for that one.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) key = Qt::Key_Backtab;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        const QWidget* target = keyTarget();
        if (target) {
            qt_handleKeyEvent(target->window()->windowHandle(), type, key, modifiers, text);
        } else if (type == QEvent::KeyPress) {
            ADD_FAILURE() << "No window takes keys";
        }
    }
}

struct Chord {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Chord chordOf(std::string_view chord) {
    // QKeySequence reads "Enter" as the key of the number pad and knows the paging keys by their
    // short names, so "Ctrl+PageDown" is read as "Ctrl+PgDown".
    const QString name = toQt(chord).replace("Enter", "Return").replace("PageUp", "PgUp").replace("PageDown", "PgDown");
    const QKeyCombination keys = QKeySequence(name)[0];
    EXPECT_NE(keys.key(), Qt::Key_unknown) << "No such key: " << chord;
    Chord made{keys.key(), keys.keyboardModifiers(), {}};
    // Text goes only with printable ASCII keys that are plain or shifted: "A" types "a", "Shift+A"
    // types "A", and "Ctrl+A" carries no text.
    if (keys.key() <= Qt::Key_AsciiTilde && !(made.modifiers & ~Qt::ShiftModifier)) {
        made.text = made.modifiers ? QChar(keys.key()) : QChar(keys.key()).toLower();
    }
    return made;
}

Chord chordTyping(QChar character) {
    switch (character.unicode()) {
    case '\t': return {Qt::Key_Tab, {}, "\t"};
    case '\n':
    case '\r': return {Qt::Key_Return, {}, "\r"};
    case '\b': return {Qt::Key_Backspace, {}, "\b"};
    case '\033': return {Qt::Key_Escape, {}, "\033"};
    default:
        // Qt numbers letter keys by their capitals, so 'a' and 'A' are both Key_A, and only Shift
        // and the text tell them apart.
        return {character.toUpper().unicode(), character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character};
    }
}

Qt::MouseButton buttonOf(MouseButton button) {
    if (button == MouseButton::right) return Qt::RightButton;
    return button == MouseButton::middle ? Qt::MiddleButton : Qt::LeftButton;
}

// The point counts from the corner of the inner widget and is mapped to the top-level window and
// to the screen, as the event needs both. The buttons in `down` are those held after the event. Qt
// tells double clicks by `time`, which callers take from the watcher's running clock. A hidden
// window fails the test and ends this function, but not its caller.
void sendMouse(Window& window, Point at, QEvent::Type type, Qt::MouseButtons down, Ui::Mouse mouse, int time) {
    const QWidget& inside = *window.native().inside;
    ASSERT_TRUE(inside.isVisible()) << "The window is hidden";
    qt_handleMouseEvent(inside.window()->windowHandle(), inside.mapTo(inside.window(), toQt(at)),
                        inside.mapToGlobal(toQt(at)), down,
                        type == QEvent::MouseMove ? Qt::NoButton : buttonOf(mouse.button), type,
                        modifiersOf({Key::other, mouse.shift, mouse.control}), time);
}

QAbstractSlider::SliderAction actionOf(ScrollCode code) {
    switch (code) {
    case ScrollCode::lineUp: return QAbstractSlider::SliderSingleStepSub;
    case ScrollCode::lineDown: return QAbstractSlider::SliderSingleStepAdd;
    case ScrollCode::pageUp: return QAbstractSlider::SliderPageStepSub;
    case ScrollCode::pageDown: return QAbstractSlider::SliderPageStepAdd;
    case ScrollCode::top: return QAbstractSlider::SliderToMinimum;
    case ScrollCode::bottom: return QAbstractSlider::SliderToMaximum;
    // The thumb codes have no action here; `scroll` moves the slider itself for them.
    default: return QAbstractSlider::SliderNoAction;
    }
}

std::vector<Chord> chordsOf(std::string_view chords) {
    std::vector<Chord> keys;
    for (std::size_t start = 0; start < chords.size();) {
        // Without a further space, `find` gives npos, which is cut to the length. "Ctrl+A Delete"
        // yields 0 to 6, then 7 to 13, and the next start, 14, ends the loop.
        const std::size_t end = std::min(chords.find(' ', start), chords.size());
        keys.push_back(chordOf(chords.substr(start, end - start)));
        start = end + 1;
    }
    return keys;
}

}  // namespace

// Settles after each character, so that if one opens a dialog or moves the focus, the next goes to
// whatever takes keys then.
void Ui::type(std::string_view text) {
    settle();
    for (const QChar character : toQt(text)) {
        const Chord keys = chordTyping(character);
        strike(keys.key, keys.modifiers, keys.text);
        settle();
    }
}

// Queues all the keys without settling, so they wait in Qt's queue until the program looks at its
// events. The window is chosen once: the later keys go to it even if an earlier one moves the
// focus elsewhere.
void Ui::typeAhead(std::string_view text) {
    const QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr) << "No window takes keys";
    QWindow* window = target->window()->windowHandle();
    for (const QChar character : toQt(text)) {
        const Chord keys = chordTyping(character);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(window, new QKeyEvent(type, keys.key, keys.modifiers, keys.text));
        }
    }
}

void Ui::press(std::string_view chord, int times) {
    const Chord keys = chordOf(chord);
    // `chordOf` has already failed the test for this name.
    if (keys.key == Qt::Key_unknown) return;
    settle();
    for (; times > 0; --times) {
        strike(keys.key, keys.modifiers, keys.text);
        settle();
    }
}

// The chord is read at once, so a wrong name shows at the call, but the window that gets the key
// is chosen when the key is struck.
void Ui::pressLater(std::string_view chord, int milliseconds) {
    const Chord keys = chordOf(chord);
    later(milliseconds, [keys] { strike(keys.key, keys.modifiers, keys.text); });
}

void Ui::later(int milliseconds, std::function<void()> action) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    watcher->handOverWhen([due] { return std::chrono::steady_clock::now() >= due; }, std::move(action));
}

// Ends once the actions are queued for the program's thread, which does not mean that they have
// run. It sleeps between looks and handles no events itself.
void Ui::waitUntilHandedOver() {
    const auto givenUpAt = std::chrono::steady_clock::now() + patience;
    while (!watcher->handedOver()) {
        ASSERT_LT(std::chrono::steady_clock::now(), givenUpAt) << "What was to come later never came";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

namespace {
const QEvent::Type handedOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

void Ui::Watcher::handOver(std::function<void()> action) {
    {
        // The action must be in the queue before its event is posted: an event handled first would
        // find nothing, and the action would be left lying until another event came.
        const std::lock_guard lock(handedMutex);
        handed.push_back(std::move(action));
    }
    QCoreApplication::postEvent(this, new QEvent(handedOverEvent));
}

bool Ui::Watcher::event(QEvent* event) {
    if (event->type() != handedOverEvent) return QObject::event(event);
    std::function<void()> action;
    {
        // The lock is let go before the action runs. An action may open a dialog with its own
        // event loop, which comes back here, or hand over another action; either would lock this
        // mutex again on the same thread.
        const std::lock_guard lock(handedMutex);
        if (handed.empty()) return true;
        action = std::move(handed.front());
        handed.pop_front();
    }
    action();
    return true;
}

void Ui::Watcher::handOverWhen(std::function<bool()> condition, std::function<void()> action) {
    const std::lock_guard lock(laterMutex);
    // The time limit runs from this call, not from when the thread first looks.
    pending.push_back({std::move(condition), std::move(action), std::chrono::steady_clock::now() + patience});
    if (!laterThread.joinable())
        laterThread = std::jthread([this](const std::stop_token& cancel) { handOverLater(cancel); });
}

bool Ui::Watcher::handedOver() {
    const std::lock_guard lock(laterMutex);
    return pending.empty();
}

void Ui::Watcher::handOverLater(const std::stop_token& cancel) {
    constexpr auto step = std::chrono::milliseconds(10);
    // The condition runs on this thread with `laterMutex` held, so it must not call `handOverWhen`
    // or `handedOver`, which take the same lock. The lock ends with the loop's body, before the
    // sleep, so that others can get in between rounds.
    for (; !cancel.stop_requested(); std::this_thread::sleep_for(step)) {
        const std::lock_guard lock(laterMutex);
        for (auto each = pending.begin(); each != pending.end();) {
            const bool due = each->condition();
            if (!due && std::chrono::steady_clock::now() < each->givenUpAt) {
                ++each;
                continue;
            }
            // Delivered all the same, so that a test that waits for its effect ends.
            if (!due) ADD_FAILURE() << "The program never came to the state for what was to come later";
            handOver(std::move(each->action));
            each = pending.erase(each);
        }
    }
}

void Ui::pressWhen(std::function<bool()> condition, std::string_view chords) {
    // The chords are read now and later struck in one go on the program's thread, with no settling
    // in between.
    doWhen(std::move(condition), [keys = chordsOf(chords)] {
        for (const Chord& key : keys) strike(key.key, key.modifiers, key.text);
    });
}

void Ui::pressAtOnce(std::string_view chords) {
    for (const Chord& key : chordsOf(chords)) strike(key.key, key.modifiers, key.text);
}

// Does not settle before or after, so it can be used from within an action that the program's
// thread is running.
void Ui::clickAtOnce(Window& window, Point at) {
    watcher->mouseTime += longPause;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        sendMouse(window, at, type, down, leftButton, watcher->mouseTime);
    }
}

// Here the condition is asked on the program's thread, unlike in `handOverWhen`, so it may look at
// widgets. A thread queues the question, and a "no" sets the progress back to idle so that it is
// queued again. There is no time limit; asking ends with the action or when the thread is told to
// stop.
void Ui::doWhen(std::function<bool()> condition, std::function<void()> action) {
    // One question at a time waits for the program, however long it is busy.
    enum Progress { idle, asking, done };
    // Shared, because a question may still lie in the queue after the thread that posted it has
    // ended.
    const auto progress = std::make_shared<std::atomic<Progress>>(idle);
    const auto ask = [=] {
        if (!condition()) {
            *progress = idle;
            return;
        }
        // The progress stays at asking while the action runs, so an action with an event loop of
        // its own is not started a second time from within.
        action();
        *progress = done;
    };
    watcher->askers.emplace_back([=, target = watcher.get()](const std::stop_token& cancel) {
        constexpr auto step = std::chrono::milliseconds(10);
        while (!cancel.stop_requested() && *progress != done) {
            // A failed exchange overwrites this with the value found, so it is set afresh in each
            // round.
            Progress expected = idle;
            if (progress->compare_exchange_strong(expected, asking)) {
                target->handOver(ask);
            }
            std::this_thread::sleep_for(step);
        }
    });
}

void Ui::compose(std::string_view text) {
    ASSERT_NE(keyTarget(), nullptr) << "No window takes keys";
    // Commits the text as an input method does, straight to the widget and without any key events.
    QInputMethodEvent event;
    event.setCommitString(toQt(text));
    QApplication::sendEvent(keyTarget(), &event);
    settle();
}

void Ui::mouseDown(Window& window, Point at, Mouse mouse) {
    settle();
    watcher->mouse = mouse;
    watcher->mouseTime += longPause;
    const WindowWatch watch(window);
    // The pointer arrives before the button goes down. Handlers of the move may do away with the
    // window, hence the watch before the press.
    sendMouse(window, at, QEvent::MouseMove, {}, mouse, watcher->mouseTime);
    watcher->buttonsDown = buttonOf(mouse.button);
    if (watch) sendMouse(window, at, QEvent::MouseButtonPress, watcher->buttonsDown, mouse, watcher->mouseTime);
    settle();
}

void Ui::mouseMove(Window& window, Point to) {
    sendMouse(window, to, QEvent::MouseMove, watcher->buttonsDown, watcher->mouse, ++watcher->mouseTime);
    settle();
}

void Ui::mouseUp(Window& window, Point at) {
    // A release reports the buttons still held, so this is cleared first. The button and modifiers
    // of `mouseDown` serve once more and then give way to the plain left button.
    watcher->buttonsDown = {};
    sendMouse(window, at, QEvent::MouseButtonRelease, {}, std::exchange(watcher->mouse, leftButton),
              ++watcher->mouseTime);
    settle();
}

void Ui::click(Window& window, Point at, Mouse mouse) {
    const WindowWatch watch(window);
    mouseDown(window, at, mouse);
    if (watch && window.native().inside->isVisible()) mouseUp(window, at);
}

void Ui::doubleClick(Window& window, Point at) {
    const WindowWatch watch(window);
    click(window, at);
    // Takes back the pause that the next `mouseDown` adds. With the first press at 5000 and its
    // release at 5001, the clock goes back to 2, and the second press comes at 5002, near enough
    // for a double click.
    watcher->mouseTime -= longPause - 1;
    if (watch) click(window, at);
}

void Ui::drag(Window& window, Point from, Point to, Mouse mouse) {
    const WindowWatch watch(window);
    mouseDown(window, from, mouse);
    // Goes by way of the middle, so that the window sees the pointer travel: from (0, 0) to (10,
    // 4) it passes (5, 2).
    if (watch) mouseMove(window, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    if (watch) mouseMove(window, to);
    if (watch) mouseUp(window, to);
}

void Ui::wheel(Window& window, int notches) {
    QWidget* inside = window.native().inside;
    const QPoint at = inside->rect().center();
    // Qt counts a turn towards the user as negative, so positive notches scroll down: 2 notches
    // make -240.
    QWheelEvent event(at, inside->mapToGlobal(at), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(inside, &event);
    settle();
}

void Ui::scroll(Window& window, Orientation bar, ScrollCode code, int position) {
    QScrollBar* widget = window.native().bar(bar);
    // The window may itself be a scroll bar instead of having one.
    if (!widget) widget = qobject_cast<QScrollBar*>(window.native().outer);
    ASSERT_NE(widget, nullptr) << "There is no such scroll bar";
    if (!reach(*widget)) return;
    if (code == ScrollCode::thumbPosition || code == ScrollCode::thumbTrack) {
        // Moved as if held by the mouse, so the bar reports press, move and release. A bar without
        // tracking takes its new value only on the release.
        widget->setSliderDown(true);
        widget->setSliderPosition(position);
        widget->setSliderDown(false);
    } else {
        widget->triggerAction(actionOf(code));
    }
    settle();
}

}  // namespace test
