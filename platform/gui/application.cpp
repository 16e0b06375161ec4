#include "platform/gui/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QInputEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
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

namespace platform {
namespace {

std::optional<int> quitCode;
bool inMainLoop = false;
std::vector<QEventLoop*> modalLoops;
Qt::KeyboardModifiers heldModifiers;
int beeps = 0;
int interruptWatches = 0;
bool interrupted = false;
bool droppingInput = false;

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

/// What reaches the program's windows on behalf of the user, and the timers of its windows. Qt's own timers, which
/// blink carets, hide pop-ups and bring repaints, go on.
bool isDroppedWhileBusy(const QObject& receiver, const QEvent& event) {
    if (event.isInputEvent()) return true;
    switch (event.type()) {
    case QEvent::Shortcut:
    case QEvent::Close:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    case QEvent::Timer: return qobject_cast<const QTimer*>(&receiver) != nullptr;
    default: return false;
    }
}

/// Keys that the desktop had sent to a window that has been hidden since, such as those typed in the same instant as
/// the Enter that closed a dialog. They belong to the window that takes keys next.
std::vector<std::unique_ptr<QKeyEvent>> heldKeys;
const QEvent* heldKeyInDelivery = nullptr;

bool isKeyEvent(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

void deliverHeldKeys();

/// Whether the dialog of the innermost modal loop has closed, and the loop is on its way out.
bool modalLoopEnding() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto open = std::count_if(windows.begin(), windows.end(),
                                    [](const QWidget* window) { return window->isVisible() && window->isModal(); });
    return static_cast<size_t>(open) < modalLoops.size();
}

void queueHeldKeys() {
    QMetaObject::invokeMethod(qApp, deliverHeldKeys, Qt::QueuedConnection);
}

/// One key at a time, so that a dialog that one of them opens gets the keys after it, as it would from the desktop.
/// The keys that closed a dialog wait until its caller has gone on and made the window that follows, such as the
/// form that the dialog chose; the end of the loop hands them on.
void deliverHeldKeys() {
    if (heldKeys.empty() || modalLoopEnding()) return;
    if (droppingInput) return queueHeldKeys();
    const std::unique_ptr<QKeyEvent> key = std::move(heldKeys.front());
    heldKeys.erase(heldKeys.begin());
    if (!heldKeys.empty()) queueHeldKeys();
    const QWidget* target = keyTarget();
    QWindow* window = target ? target->window()->windowHandle() : nullptr;
    const Scoped delivering(heldKeyInDelivery, key.get());
    if (window && window->isVisible()) QApplication::sendEvent(window, key.get());
}

/// The release of a key that was pressed before the window was hidden has nothing to go with.
void holdKey(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease && heldKeys.empty()) return;
    if (heldKeys.empty()) queueHeldKeys();
    heldKeys.emplace_back(key.clone());
}

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if ((interruptWatches > 0 || droppingInput) && isInterruptKey(*event)) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) interrupted = true;
            return true;
        }
        if (droppingInput && isDroppedWhileBusy(*receiver, *event)) return true;
        if (isKeyEvent(*event) && receiver->isWindowType() && event != heldKeyInDelivery) {
            // The keys that come after held ones wait behind them.
            if (!heldKeys.empty() || !static_cast<QWindow*>(receiver)->isVisible()) {
                holdKey(static_cast<const QKeyEvent&>(*event));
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

/// The application is never destroyed: the suite's caches hold fonts and images until the process ends.
void createApplication(std::string_view name, bool offscreen) {
    static std::string programName(name);
    static char platformOption[] = "-platform";
    static char offscreenName[] = "offscreen";
    static char* arguments[] = {programName.data(), platformOption, offscreenName, nullptr};
    static int count = offscreen ? 3 : 1;
    keepFreedBuffers();
    readFontConfiguration();
    new Application(count, arguments);
    QApplication::setApplicationName(toQt(name));
    QApplication::setDesktopFileName("vireo-forms");
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
}

}  // namespace

void ensureApplication() {
    if (!qApp) createApplication("Vireo Forms", true);
}

bool startApplication(std::string_view name) {
    if (qApp) return true;
    // Qt aborts the program when it finds no desktop.
    const auto isSet = [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) return false;
    createApplication(name, false);
    return true;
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
    modalLoops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    modalLoops.pop_back();
    if (!heldKeys.empty()) queueHeldKeys();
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

void processPaintingOnly() {
    ensureApplication();
    droppingInput = true;
    holdPosted(true);
    QApplication::processEvents();
    holdPosted(false);
    droppingInput = false;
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

void systemBeep() {
    ++beeps;
    if (qApp) QApplication::beep();
}

int beepCount() {
    return beeps;
}

}  // namespace platform
