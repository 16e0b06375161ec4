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

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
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
