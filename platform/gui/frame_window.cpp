#include "platform/gui/frame_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_frame.h"

namespace platform {
namespace {

FrameWindow* frameOf(const WindowWatch& watch) {
    return dynamic_cast<FrameWindow*>(watch.get());
}

/// Whether the key edits the text of the control that has the keyboard, rather than being the frame's accelerator.
/// Undo takes back what was typed there, and once there is nothing of that, the last change to the form, as the menu
/// does.
bool isEditingKey(const QWidget& focus, const QKeyEvent& event) {
    const auto* plain = qobject_cast<const QPlainTextEdit*>(&focus);
    const auto* line = qobject_cast<const QLineEdit*>(&focus);
    if (!line && focus.inherits("QComboBox")) line = focus.findChild<QLineEdit*>();
    if (!plain && !line) return false;
    if (event.matches(QKeySequence::Undo))
        return plain ? plain->document()->isUndoAvailable() : line->isUndoAvailable();
    const auto keys = {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll};
    return std::any_of(keys.begin(), keys.end(), [&](auto key) { return event.matches(key); });
}

/// Sees every key of the program before its window does, and takes the frame's accelerators, its window keys and F1.
class FrameKeys : public QObject {
public:
    explicit FrameKeys(const NativeFrame& native) : QObject(native.outer), watch(native.watch()) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType() || !frameOf(watch)) return false;
        FrameWindow& frame = *frameOf(watch);
        const auto& widget = *static_cast<QWidget*>(target);
        const auto& press = *static_cast<QKeyEvent*>(event);
        const KeyEvent keys = fromQt(press);
        const bool helpKey = keys.key == Key::f1 && !keys.repeat;
        if (&widget == QApplication::activePopupWidget()) {
            if (helpKey) return windowOf(&widget) == &frame && helpOnMenu(frame);
            return closeMenuOfBar(frame, const_cast<QWidget&>(widget), press);
        }

        // A key that its widget does not want comes again for each parent.
        const QWidget* outer = frame.native().outer;
        if (&widget != (outer->focusWidget() ? outer->focusWidget() : outer)) return false;
        if (helpKey) return frame.onHelpKey();
        if (leaveMenuBar(widget, press)) return true;
        return windowKey(frame, keys) || (!isEditingKey(widget, press) && accelerate(frame, keys));
    }

private:
    /// The keys with which the menu bar is worked once it has the keyboard: arrows, Enter, Esc and the letters.
    static bool menuBarKeyP(const QKeyEvent& press) {
        switch (press.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta: return true;
        default: break;
        }
        const QString text = press.text();
        return !press.modifiers().testFlag(Qt::ControlModifier) && text.size() == 1 && text.front().isPrint();
    }

    /// A menu closed with Esc leaves the keyboard with the menu bar. A key that the bar has no use for, such as Page
    /// Down, ends that and goes where the keyboard was before, as if the menu had never been opened.
    static bool leaveMenuBar(const QWidget& widget, const QKeyEvent& press) {
        auto* bar = qobject_cast<QMenuBar*>(const_cast<QWidget*>(&widget));
        if (!bar || menuBarKeyP(press)) return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        if (QWidget* before = QApplication::focusWidget(); before && before != bar) {
            const std::unique_ptr<QKeyEvent> again(press.clone());
            QCoreApplication::sendEvent(before, again.get());
        }
        return true;
    }

    /// Esc in a menu of the menu bar closes it and gives the keyboard back to where it was before, as a second Esc
    /// would. Otherwise the bar would keep the keyboard and take the letters that are typed next for its menus.
    static bool closeMenuOfBar(FrameWindow& frame, QWidget& popup, const QKeyEvent& press) {
        static bool closing = false;
        auto* menu = qobject_cast<QMenu*>(&popup);
        QMenuBar* bar = nativeOf(frame).mainWindow->menuBar();
        if (closing || !menu || press.key() != Qt::Key_Escape || !bar->actions().contains(menu->menuAction()))
            return false;
        const std::unique_ptr<QKeyEvent> again(press.clone());
        closing = true;
        QCoreApplication::sendEvent(menu, again.get());
        closing = false;
        if (bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &escape);
        }
        return true;
    }

    static bool helpOnMenu(FrameWindow& frame) {
        frame.onHelpKey();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
        return true;
    }

    /// Ctrl+F4 closes the active document window. Ctrl+F6 goes on to the next one, and with Shift to the one before.
    static bool windowKey(FrameWindow& frame, const KeyEvent& keys) {
        const auto* mdi = dynamic_cast<MdiFrame*>(&frame);
        if (!mdi || !mdi->activeChild() || !keys.control || (keys.key != Key::f4 && keys.key != Key::f6)) return false;
        if (keys.key == Key::f4) {
            mdi->activeChild()->postClose();
            return true;
        }
        std::vector<MdiChild*> windows = mdi->mdiChildren();
        std::erase_if(windows, [](const MdiChild* child) { return !child->isShown(); });
        const size_t active = std::find(windows.begin(), windows.end(), mdi->activeChild()) - windows.begin();
        windows[(active + (keys.shift ? windows.size() - 1 : 1)) % windows.size()]->activate();
        return true;
    }

    static bool accelerate(FrameWindow& frame, const KeyEvent& keys) {
        for (const Accelerator& accelerator : nativeOf(frame).menuHost->accelerators) {
            if (accelerator.keys.key == keys.key && modifiersOf(accelerator.keys) == modifiersOf(keys)) {
                frame.onAccelerator(accelerator.command);
                return true;
            }
        }
        return false;
    }

    WindowWatch watch;
};

std::unique_ptr<Window::Native> makePlainFrame(Window* owner) {
    ensureApplication();
    return std::make_unique<NativeFrame>(new QWidget, owner);
}

QWidget* insideOf(QWidget* centre) {
    const auto* area = qobject_cast<QMdiArea*>(centre);
    return area ? area->viewport() : centre;
}

}  // namespace

NativeFrame::NativeFrame(QWidget* centre, Window* owner)
    : Native(new QMainWindow(owner ? owner->native().outer : nullptr), insideOf(centre)),
      mainWindow(static_cast<QMainWindow*>(outer)) {
    // The desktop keeps only a dialog above its owner.
    if (owner) mainWindow->setWindowFlag(Qt::Dialog);
    mainWindow->setCentralWidget(centre);
    mainWindow->setContextMenuPolicy(Qt::NoContextMenu);
    relayEvents(*this, true);
    new FrameKeys(*this);

    const WindowWatch frame = watch();
    menuHost->chosen = [frame](int command) {
        if (frame) frame->postCommand(command);
    };
    menuHost->opening = [frame](Menu& popup) {
        if (frameOf(frame)) frameOf(frame)->onMenuOpening(popup);
    };
    menuHost->highlighted = [frame](std::optional<int> command) {
        if (frameOf(frame)) frameOf(frame)->onMenuSelect(command);
    };
    QObject::connect(qApp, &QApplication::commitDataRequest, outer, [frame](QSessionManager& session) {
        if (frameOf(frame) && session.allowsInteraction() && !frameOf(frame)->onQueryEndSession()) session.cancel();
    });
}

FrameWindow::FrameWindow(std::string_view title, Window* owner) : FrameWindow(makePlainFrame(owner), title, owner) {}

FrameWindow::FrameWindow(std::unique_ptr<Native> native, std::string_view title, Window* owner)
    : Window(std::move(native), owner) {
    Window::setText(title);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, nativeOf(*this).mainWindow,
                     [self = this->native().self](Qt::ApplicationState state) {
                         if (*self && state == Qt::ApplicationActive)
                             static_cast<FrameWindow*>(*self)->onProgramActivated();
                     });
}

FrameWindow::~FrameWindow() = default;

void FrameWindow::setMenu(std::shared_ptr<Menu> bar) {
    NativeFrame& frame = nativeOf(*this);
    QMenuBar& view = *frame.mainWindow->menuBar();
    frame.bar = std::move(bar);
    clearMenu(view);
    if (frame.bar) {
        for (const MenuItem& item : frame.bar->items) addMenuItem(view, item, frame.menuHost);
    }
    view.setVisible(frame.bar != nullptr);
}

const std::shared_ptr<Menu>& FrameWindow::menu() const {
    return nativeOf(*this).bar;
}

void FrameWindow::setAccelerators(std::vector<Accelerator> table) {
    nativeOf(*this).menuHost->accelerators = std::move(table);
}

void FrameWindow::maximize() {
    native().outer->setWindowState(Qt::WindowMaximized);
}

void FrameWindow::minimize() {
    native().outer->showMinimized();
}

bool FrameWindow::isMinimized() const {
    return native().outer->isMinimized();
}

void FrameWindow::bringToFront() {
    QWidget& outer = *native().outer;
    outer.setWindowState(outer.windowState() & ~Qt::WindowMinimized);
    outer.show();
    outer.raise();
    outer.activateWindow();
}

}  // namespace platform
