#include "platform/gui/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QInputEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <utility>

#include <malloc.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/faces.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_window.h"
#include "platform/gui/qt/session.h"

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
