#include "platform/gui/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QInputEvent>
#include <QPointer>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <malloc.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/faces.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_window.h"
#include "platform/gui/qt/session.h"
#include "platform/system/scoped.h"
#include "platform/system/threads.h"

namespace platform {
namespace {

std::optional<int> quitCode;
bool lackedThreads = false;
bool inMainLoop = false;
std::vector<QEventLoop*> modalLoops;
Qt::KeyboardModifiers heldModifiers;
int beeps = 0;
std::function<void(std::string_view why)> showBeepReason;
int interruptWatches = 0;
bool interrupted = false;

/// What becomes of the user's input while the program is busy.
enum class Busy { no, holdingInput, droppingInput };
Busy busy = Busy::no;

struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    /// The modal dialogs that ran when it came.
    size_t depth;
};
std::deque<HeldEvent> heldInput;
/// Set by `releaseHeldInput`: what is held goes to the windows as soon as nothing holds it any more.
bool heldInputReleased = false;
/// The held event on its way to its window, which is not to be held again.
const QEvent* heldInDelivery = nullptr;
int inputHolds = 0;
/// The holds that live, by the number of modal dialogs that ran when each began. A dialog that opens meanwhile, such
/// as a script's question, takes the user's input.
std::vector<int> holdsByDepth;

bool holdsInThisDialog() {
    return modalLoops.size() < holdsByDepth.size() && holdsByDepth[modalLoops.size()] > 0;
}

/// The key symbol of Break, which Ctrl+Pause gives under X11 and Wayland. Qt has no key for it.
constexpr quint32 breakSymbol = 0xff6b;

bool isInterruptKey(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return key.key() == Qt::Key_Pause || (key.key() == 0 && key.nativeVirtualKey() == breakSymbol);
    }
    default: return false;
    }
}

void hold(QObject& receiver, const QEvent& event) {
    heldInput.push_back({&receiver, std::unique_ptr<QEvent>(event.clone()), modalLoops.size()});
}

/// Only says where the pointer passed. Dropped rather than held, so that a long hold does not pile them up.
bool isPointerPassing(const QEvent& event) {
    return event.type() == QEvent::MouseMove && static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
}

/// Keeps from the program's windows, while it is busy, what reaches them on behalf of the user, and the timers of its
/// windows, which wait for their next turn. Qt's own timers, which blink carets, hide pop-ups and bring repaints, go
/// on. Gives whether the event was kept back.
bool keptBackWhileBusy(QObject& receiver, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Timer: return qobject_cast<const QTimer*>(&receiver) != nullptr;
    // The data of a drag is gone by the time that a hold ends.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    // Only asks whether a key is a shortcut; the key itself, or the shortcut that it makes, is held.
    case QEvent::ShortcutOverride: return busy == Busy::droppingInput;
    case QEvent::Shortcut:
    case QEvent::Close:
    case QEvent::InputMethod: break;
    default:
        if (!event.isInputEvent()) return false;
    }
    if (busy == Busy::holdingInput && !isPointerPassing(event)) hold(receiver, event);
    return true;
}

/// Keeps from the program's windows what the desktop sends them on behalf of the user, while an `InputHold` lives or
/// what was held before is on its way to them. The program's own events go their way: the keys that it sends, which
/// it gives to a window's widget, and what follows from them. Gives whether the event was kept back.
bool keptBackForHold(QObject& receiver, QEvent& event) {
    if (&event == heldInDelivery) return false;
    const bool heldWaitHere = heldInputReleased && !heldInput.empty() && heldInput.front().depth == modalLoops.size();
    if (!holdsInThisDialog() && !heldWaitHere) return false;
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    // The desktop's key asks first whether it makes a shortcut. Taken as a key, it comes as one, which is held, and
    // which makes its shortcut when it is delivered.
    case QEvent::ShortcutOverride:
        if (!event.spontaneous()) return false;
        event.accept();
        return true;
    case QEvent::InputMethod: hold(receiver, event); return true;
    default:
        if (!receiver.isWindowType() || !event.isInputEvent()) return false;
    }
    if (!isPointerPassing(event)) hold(receiver, event);
    return true;
}

/// Keys that the desktop had sent to a window that has been hidden since, such as those typed in the same instant as
/// the Enter that closed a dialog. They belong to the window that takes keys next.
std::vector<std::unique_ptr<QKeyEvent>> keysAwaitingWindow;
const QEvent* keyInHandOver = nullptr;

bool isKeyEvent(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

/// Where the keys go now: the window of the widget that takes them.
QWindow* windowTakingKeys() {
    const QWidget* target = keyTarget();
    return target ? target->window()->windowHandle() : nullptr;
}

void handOverKeys();
void deliverHeldInput();

void queueHeldDelivery() {
    QMetaObject::invokeMethod(qApp, deliverHeldInput, Qt::QueuedConnection);
}

/// Whether the dialog of the innermost modal loop has closed, and the loop is on its way out.
bool modalLoopEnding() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto open = std::count_if(windows.begin(), windows.end(),
                                    [](const QWidget* window) { return window->isVisible() && window->isModal(); });
    return static_cast<size_t>(open) < modalLoops.size();
}

void queueHandOver() {
    QMetaObject::invokeMethod(qApp, handOverKeys, Qt::QueuedConnection);
}

/// One key at a time, so that a dialog that one of them opens gets the keys after it, as it would from the desktop.
/// The keys that closed a dialog wait until its caller has gone on and made the window that follows, such as the
/// form that the dialog chose; the end of the loop hands them on.
void handOverKeys() {
    if (keysAwaitingWindow.empty() || modalLoopEnding()) return;
    // While the program is busy they wait; the end of that hands them on.
    if (busy != Busy::no) return;
    const std::unique_ptr<QKeyEvent> key = std::move(keysAwaitingWindow.front());
    keysAwaitingWindow.erase(keysAwaitingWindow.begin());
    if (!keysAwaitingWindow.empty()) queueHandOver();
    QWindow* window = windowTakingKeys();
    const Scoped delivering(keyInHandOver, key.get());
    if (window && window->isVisible()) QApplication::sendEvent(window, key.get());
}

/// One event at a time, as the desktop delivers them, so that a dialog that one of them opens gets the events after
/// it. A hold that begins meanwhile, such as for the keys of a script that a held key set off, holds the rest too.
void deliverHeldInput() {
    if (!heldInputReleased || busy != Busy::no || inputHolds > 0 || modalLoopEnding()) return;
    if (heldInput.empty()) {
        heldInputReleased = false;
        return;
    }
    // What was held for the windows under a dialog waits until it has closed.
    if (heldInput.front().depth < modalLoops.size()) return;
    const HeldEvent held = std::move(heldInput.front());
    heldInput.pop_front();
    heldInputReleased = !heldInput.empty();
    if (heldInputReleased) queueHeldDelivery();
    // A key of a window that is gone meanwhile belongs to the one that takes keys now.
    QObject* receiver = held.receiver ? held.receiver.data() : isKeyEvent(*held.event) ? windowTakingKeys() : nullptr;
    const Scoped delivering(heldInDelivery, held.event.get());
    if (receiver) QApplication::sendEvent(receiver, held.event.get());
}

/// The release of a key that was pressed before the window was hidden has nothing to go with.
void keepForNextWindow(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease && keysAwaitingWindow.empty()) return;
    if (keysAwaitingWindow.empty()) queueHandOver();
    keysAwaitingWindow.emplace_back(key.clone());
}

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // The user works with the program's thread only. The events of Qt's other threads, such as those of the bus
        // and of file dialogs, go their way, and those threads read nothing of this.
        if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
        if ((interruptWatches > 0 || busy != Busy::no) && isInterruptKey(*event)) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) interrupted = true;
            return true;
        }
        if (busy != Busy::no && keptBackWhileBusy(*receiver, *event)) return true;
        if (keptBackForHold(*receiver, *event)) return true;
        if (isKeyEvent(*event) && receiver->isWindowType() && event != keyInHandOver) {
            // The keys that come after those waiting wait behind them.
            if (!keysAwaitingWindow.empty() || !static_cast<QWindow*>(receiver)->isVisible()) {
                keepForNextWindow(static_cast<const QKeyEvent&>(*event));
                return true;
            }
        }
        // What one key posts, such as the edit of the next field, must not be overtaken by the next key.
        const bool isPress = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        if (isPress && receiver->isWindowType()) {
            const QPointer<QObject> window = receiver;
            deliverPosted();
            if (!window) return true;
        }
        if (event->isInputEvent()) heldModifiers = static_cast<QInputEvent*>(event)->modifiers();
        return QApplication::notify(receiver, event);
    }
};

/// Qt takes and frees some large buffers for every page that it prints. Left alone, the heap would give them back to
/// the system each time, and printing would spend most of its time on getting them again.
void keepFreedBuffers() {
    constexpr int largestBuffer = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, largestBuffer);
    mallopt(M_TRIM_THRESHOLD, 2 * largestBuffer);
}

/// Whether Qt's platform, as chosen, will show windows: not the offscreen one of the tests, nor the minimal one.
bool willShowWindows(bool offscreen) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(';').constFirst().split(':').constFirst();
    return !offscreen && platform != "offscreen" && platform != "minimal";
}

/// Qt does its work on large images, and on many a fill, on the threads of its pool, and starts one whenever it has
/// more work than threads. Work that it gave to a thread that could not start is waited for for ever. So under a
/// limit, the pool keeps the one thread that it starts now for good, and starts no other. False when it got none.
bool keepOneImageThread() {
    constexpr int startMilliseconds = 10'000;
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    pool.setMaxThreadCount(1);
    QSemaphore started;
    pool.start([&started] { started.release(); });
    return started.tryAcquire(1, startMilliseconds);
}

/// The application is never destroyed: the suite's caches hold fonts and images until the process ends. False when the
/// threads that it needs were taken meanwhile by another program of the user's.
bool createApplication(std::string_view name, bool offscreen) {
    static std::string programName(name);
    static char platformOption[] = "-platform";
    static char offscreenName[] = "offscreen";
    static char* arguments[] = {programName.data(), platformOption, offscreenName, nullptr};
    static int count = offscreen ? 3 : 1;
    keepFreedBuffers();
    readFontConfiguration();
    new Application(count, arguments);
    // The thread that reads what the desktop sends has started with the application.
    const int threadsLeft = threadsToSpare() - (willShowWindows(offscreen) ? 1 : 0);
    const bool hasThreads = helpersMayStartThreads() || threadsLeft == 0 || keepOneImageThread();
    keepKeysOfGoneWindows();
    keepKeysThatCloseLists();
    QApplication::setApplicationName(toQt(name));
    QApplication::setDesktopFileName("vireo-forms");
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    return hasThreads;
}

}  // namespace

void ensureApplication() {
    if (!qApp) createApplication("Vireo Forms", true);
}

Start startApplication(std::string_view name) {
    if (qApp) return Start::started;
    // Qt aborts the program when it finds no desktop.
    const auto isSet = [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) return Start::noDesktop;
    // Without them, Qt would wait for ever, or show windows that stay black.
    lackedThreads = willShowWindows(false) && threadsToSpare() < threadsForDesktop;
    if (!lackedThreads) lackedThreads = !createApplication(name, false);
    return lackedThreads ? Start::tooFewThreads : Start::started;
}

bool desktopLacksThreads() {
    return lackedThreads;
}

bool showsWindows() {
    ensureApplication();
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void setApplicationIcon(const Image& icon) {
    QApplication::setWindowIcon(toPixmap(icon));
}

int runEventLoop() {
    ensureApplication();
    if (!quitCode) {
        inMainLoop = true;
        QApplication::exec();
        inMainLoop = false;
    }
    return std::exchange(quitCode, std::nullopt).value_or(0);
}

void quit(int exitCode) {
    quitCode = exitCode;
    for (QEventLoop* loop : modalLoops) loop->quit();
    if (inMainLoop) QApplication::exit(exitCode);
}

bool isQuitting() {
    return quitCode.has_value();
}

void runModalLoop(QEventLoop& loop) {
    const WaitCursorPause pause;
    // A dialog that opens while the program is busy takes the user's input, and its windows their messages.
    const Busy outer = std::exchange(busy, Busy::no);
    if (outer != Busy::no) holdPosted(false);
    modalLoops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    modalLoops.pop_back();
    if (outer != Busy::no) holdPosted(true);
    busy = outer;
    if (!keysAwaitingWindow.empty()) queueHandOver();
    if (heldInputReleased) queueHeldDelivery();
}

void processEvents() {
    ensureApplication();
    QApplication::processEvents();
}

void waitForEvents(int milliseconds) {
    ensureApplication();
    QTimer alarm;
    alarm.start(milliseconds);
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

InterruptWatch::InterruptWatch() {
    ++interruptWatches;
}

InterruptWatch::~InterruptWatch() {
    --interruptWatches;
}

bool takeInterrupt() {
    return std::exchange(interrupted, false);
}

namespace {

void processWhileBusy(Busy how) {
    ensureApplication();
    // What this delivers may run a script that looks at the events in turn.
    const Busy outer = std::exchange(busy, how);
    if (outer == Busy::no) holdPosted(true);
    QApplication::processEvents();
    if (outer == Busy::no) holdPosted(false);
    busy = outer;
    if (busy == Busy::no && !keysAwaitingWindow.empty()) queueHandOver();
    if (busy == Busy::no && heldInputReleased) queueHeldDelivery();
}

}  // namespace

void processPaintingOnly() {
    processWhileBusy(Busy::droppingInput);
}

void processHoldingInput() {
    processWhileBusy(Busy::holdingInput);
}

InputHold::InputHold() : depth(modalLoops.size()) {
    ++inputHolds;
    if (holdsByDepth.size() <= depth) holdsByDepth.resize(depth + 1);
    ++holdsByDepth[depth];
}

InputHold::~InputHold() {
    --holdsByDepth[depth];
    if (--inputHolds == 0 && heldInputReleased) queueHeldDelivery();
}

void releaseHeldInput(bool deliver) {
    if (!deliver) {
        heldInput.clear();
        heldInputReleased = false;
    } else if (!heldInput.empty() && !heldInputReleased) {
        heldInputReleased = true;
        queueHeldDelivery();
    }
}

void sendKeystroke(const KeyEvent& keys, char character) {
    const QString text = character ? toQt(std::string(1, character)) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : keyTarget();
        QKeyEvent event(type, toQt(keys.key), modifiersOf(keys), text);
        if (target) QApplication::sendEvent(target, &event);
    }
}

bool isShiftDown() {
    return heldModifiers.testFlag(Qt::ShiftModifier);
}
bool isControlDown() {
    return heldModifiers.testFlag(Qt::ControlModifier);
}

Size screenSize() {
    ensureApplication();
    return fromQt(QApplication::primaryScreen()->size());
}

void systemBeep(std::string_view why, bool sound) {
    if (!why.empty() && showBeepReason) showBeepReason(why);
    if (!sound) return;
    ++beeps;
    if (qApp) QApplication::beep();
}

void setBeepReasonShower(std::function<void(std::string_view why)> show) {
    showBeepReason = std::move(show);
}

int beepCount() {
    return beeps;
}

}  // namespace platform
