#include "platform/gui/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/application.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_dialog.h"
#include "platform/gui/qt/session.h"

namespace platform {
namespace {

constexpr int dialogMargin = 16;

/// While a button has the keyboard nothing can be typed, so a button's underlined letter needs no Alt.
QPushButton* buttonForLetter(const QWidget& dialog, const QKeyEvent& event) {
    if (!qobject_cast<QPushButton*>(dialog.focusWidget()) || (event.modifiers() & ~Qt::ShiftModifier)) return nullptr;
    const QKeySequence withAlt(Qt::ALT | static_cast<Qt::Key>(event.key()));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->shortcut() == withAlt) return button;
    }
    return nullptr;
}

/// Takes Esc, F1 and the buttons' letters when no control wants them.
class DialogKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        if (QPushButton* button = buttonForLetter(*static_cast<QWidget*>(target), *static_cast<QKeyEvent*>(event))) {
            button->click();
            return true;
        }
        auto* dialog = dynamic_cast<Dialog*>(windowOf(static_cast<QWidget*>(target)));
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!dialog || (key != Qt::Key_Escape && key != Qt::Key_F1)) return false;
        event->accept();
        if (key == Qt::Key_Escape) {
            dialog->onCommand({idCancel});
        } else if (dialog->help) {
            dialog->help();
        }
        return true;
    }
};

/// The pop-ups that a dialog's controls opened, such as the list of names that a file's name may complete to, close
/// with it: the keys typed after its end belong to the window that follows, and a pop-up would take them.
void closePopupsOpenedSince(const QWidget* before) {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == before) return;
        popup->hide();
        if (QApplication::activePopupWidget() == popup) return;
    }
}

std::unique_ptr<Window::Native> makePlainDialog() {
    ensureApplication();
    return std::make_unique<NativeDialog>(new QDialog);
}

/// Groups and pages would otherwise put their controls behind all others.
void setTabOrder(const NativeDialog& dialog) {
    QWidget* previous = nullptr;
    for (const auto& control : dialog.controls) {
        QWidget* widget = control->native().outer;
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

/// The controls that have been put on a drawn area come where the area does.
void includeAreasInTabOrder(const NativeDialog& dialog) {
    QWidget* previous = nullptr;
    for (const auto& control : dialog.controls) {
        QWidget* widget = control->native().outer;
        if (widget->focusPolicy() != Qt::NoFocus) previous = widget;
        if (control->kind() != ControlKind::ownerDrawnArea) continue;
        for (QWidget* inner : widget->findChildren<QWidget*>()) {
            if (!previous || !(inner->focusPolicy() & Qt::TabFocus) || inner->focusProxy()) continue;
            QWidget::setTabOrder(std::exchange(previous, inner), inner);
        }
    }
}

/// Whether the user will see the dialog, or the program shows nothing by intent, as on Qt's offscreen platform in
/// tests. Where Qt could not start on the desktop, a mirror on the X display shows it, if there is one.
bool reachesUser(NativeDialog& dialog) {
    if (dialog.mirror || showsWindows() || !desktopLacksThreads()) return true;
    dialog.mirror = MirrorWindow::open(*dialog.outer);
    return dialog.mirror != nullptr;
}

Window* usualOwner(Window* named) {
    if (Window* running = windowOf(QApplication::activeModalWidget())) return running;
    Window* owner = named ? named : focusedWindow();
    return owner ? &owner->topLevel() : nullptr;
}

}  // namespace

NativeDialog::NativeDialog(QDialog* widget) : Native(widget, widget) {
    relayEvents(*this, false);
    widget->installEventFilter(new DialogKeys(widget));
}

Dialog::Dialog(std::unique_ptr<Native> native, std::string_view name, std::string_view title)
    : Window(std::move(native), nullptr) {
    this->native().outer->setObjectName(toQt(name));
    Window::setText(title);
}

Dialog::Dialog(std::string_view name, std::string_view title, const Layout& layout)
    : Dialog(makePlainDialog(), name, title) {
    QLayout* contents = buildLayout(*this, layout);
    contents->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
    contents->setSizeConstraint(canGrow(layout) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    native().outer->setLayout(contents);
    setTabOrder(nativeOf(*this));
}

Dialog::~Dialog() {
    // Nothing is reported any more: what the handlers refer to may be gone.
    NativeDialog& dialog = nativeOf(*this);
    *dialog.self = nullptr;
    procedure = nullptr;
    dialog.actions.clear();
    end(refused);
    // The innermost first, since a group's widget holds those of its controls.
    while (!dialog.controls.empty()) dialog.controls.pop_back();
}

Control* Dialog::find(int id) const {
    for (const auto& control : nativeOf(*this).controls) {
        if (control->id() == id) return control.get();
    }
    return nullptr;
}

Control& Dialog::operator[](int id) const {
    Control* control = find(id);
    if (!control) qFatal("The dialog %s has no control %d", qPrintable(native().outer->objectName()), id);
    return *control;
}

void Dialog::setOwner(Window* owner, bool blocking) {
    Native& own = native();
    if (own.parent) std::erase(own.parent->native().children, this);
    own.parent = owner;
    own.orphaned = false;
    if (owner) owner->native().children.push_back(this);
    // Giving the widget a parent makes it forget where its focus was.
    QWidget* focus = own.outer->focusWidget();
    own.outer->setParent(owner ? owner->native().outer : nullptr, Qt::Dialog);
    own.outer->setWindowModality(blocking ? Qt::ApplicationModal : Qt::NonModal);
    if (focus) focus->setFocus();
}

int Dialog::run(Window* owner) {
    NativeDialog& dialog = nativeOf(*this);
    if (dialog.loop || isQuitting() || !reachesUser(dialog)) return failed;
    Window* above = usualOwner(owner);
    dialog.activeBefore = QApplication::activeWindow();
    setOwner(above == this ? nullptr : above, true);
    includeAreasInTabOrder(dialog);

    const WindowWatch watch(*this);
    QEventLoop loop;
    dialog.loop = &loop;
    dialog.result.reset();
    dialog.popupBefore = QApplication::activePopupWidget();
    dialog.outer->show();
    if (!dialog.result) runModalLoop(loop);
    if (!watch) return refused;
    dialog.loop = nullptr;
    dialog.outer->hide();
    if (dialog.activeBefore && dialog.activeBefore->isVisible()) dialog.activeBefore->activateWindow();
    return dialog.result.value_or(refused);
}

void Dialog::end(int result) {
    NativeDialog& dialog = nativeOf(*this);
    if (!dialog.result) dialog.result = result;
    if (dialog.loop) {
        dialog.loop->quit();
        // At once, since the loop still delivers what has come before it ends. Right after the start the desktop may
        // not have made the owner active yet; it gets the keyboard all the same.
        const QWidget* owner = dialog.outer->parentWidget();
        const QWidget* next = dialog.activeBefore ? dialog.activeBefore.data() : owner ? owner->window() : nullptr;
        if (next) handKeyboardOver(*next);
        closePopupsOpenedSince(dialog.popupBefore);
    }
    dialog.outer->hide();
}

void Dialog::fitToContents() {
    native().outer->layout()->activate();
    native().outer->adjustSize();
}

bool Dialog::showToUser() {
    if (!reachesUser(nativeOf(*this))) return false;
    show();
    return true;
}

void Dialog::on(int id, std::function<void()> action) {
    nativeOf(*this).actions[{id, std::nullopt}] = std::move(action);
}

void Dialog::on(int id, Notification notification, std::function<void()> action) {
    nativeOf(*this).actions[{id, notification}] = std::move(action);
}

void Dialog::onCommand(const CommandEvent& event) {
    // Handlers are called through copies, since they may destroy the dialog.
    const auto& actions = nativeOf(*this).actions;
    auto found = actions.find({event.id, event.notification});
    const bool isMain =
        event.notification != Notification::focusLost && event.notification != Notification::doubleClicked;
    if (found == actions.end() && isMain) found = actions.find({event.id, std::nullopt});
    if (found != actions.end()) return std::function(found->second)();

    const WindowWatch watch(*this);
    if (procedure && std::function(procedure)(event)) return;
    if (!watch || event.notification != Notification::clicked) return;
    if (event.id == idOk) end(accepted);
    if (event.id == idCancel) end(refused);
}

void Dialog::onDrawItem(const DrawItemEvent& event) {
    if (drawItem) drawItem(event);
}

void Dialog::onClose() {
    onCommand({idCancel});
}

void showPlainError(std::string_view title, std::string_view text) {
    ensureApplication();
    if (isQuitting()) return;
    QMessageBox box(QMessageBox::Critical, toQt(title), toQt(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace platform
