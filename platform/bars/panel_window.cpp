#include "platform/bars/panel_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_control.h"
#include "platform/gui/qt/native_dialog.h"

namespace platform {
namespace {

constexpr int margin = 10;
/// Keeps the window clear of its owner's bars.
constexpr QPoint firstOffset(-40, 120);

/// What was typed must count before a click in another window changes what the panel is about.
class PanelWidget : public QDialog {
    bool event(QEvent* event) override {
        auto* control =
            event->type() == QEvent::WindowDeactivate ? dynamic_cast<Control*>(windowOf(focusWidget())) : nullptr;
        if (control && control->parent())
            control->parent()->onCommand({control->id(), Notification::focusLost, control});
        return QDialog::event(event);
    }
};

/// What Alt and a key lead to by a shortcut letter of the panel's own: a label's field, or a button that is pressed.
struct Mnemonic {
    QWidget* target = nullptr;
    bool press = false;
};

Mnemonic mnemonicOf(const QWidget& panel, const QKeyEvent& key) {
    if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_0 || key.key() > Qt::Key_Z) return {};
    const QKeySequence pressed(Qt::AltModifier | key.key());
    const auto usable = [](const QWidget* widget) { return widget && widget->isVisible() && widget->isEnabled(); };
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (usable(label) && usable(label->buddy()) && QKeySequence::mnemonic(label->text()) == pressed)
            return {label->buddy(), false};
    }
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        if (usable(button) && QKeySequence::mnemonic(button->text()) == pressed) return {button, true};
    }
    return {};
}

/// The owner's menu bar may have a panel's shortcut letter too, which would leave the letter to neither. While the
/// panel has the keyboard, its own letters come first.
class PanelMnemonics : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        const auto* panel = widget ? dynamic_cast<PanelWidget*>(widget->window()) : nullptr;
        const Mnemonic chosen = panel ? mnemonicOf(*panel, *static_cast<QKeyEvent*>(event)) : Mnemonic();
        if (!chosen.target) return false;
        if (event->type() == QEvent::KeyPress) {
            chosen.target->setFocus(Qt::ShortcutFocusReason);
            if (chosen.press) static_cast<QAbstractButton*>(chosen.target)->click();
        }
        event->accept();
        return true;
    }
};

struct NativePanel : NativeDialog {
    NativePanel() : NativeDialog(new PanelWidget) {
        // Never destroyed: it serves every panel for as long as the application runs.
        static auto* mnemonics = [] {
            auto* filter = new PanelMnemonics;
            qApp->installEventFilter(filter);
            return filter;
        }();
        (void)mnemonics;
        auto* layout = new QVBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    QTabWidget* tabs() const { return contents ? contents->findChild<QTabWidget*>() : nullptr; }

    QWidget* contents = nullptr;
};

std::unique_ptr<Window::Native> makePanel() {
    ensureApplication();
    return std::make_unique<NativePanel>();
}

NativePanel& panelOf(const PanelWindow& window) {
    return static_cast<NativePanel&>(window.native());
}

}  // namespace

PanelWindow::PanelWindow(std::string_view name, Window& owner) : Dialog(makePanel(), name, {}) {
    setOwner(&owner);
    native().outer->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint);
}

void PanelWindow::setContents(const Layout& layout) {
    NativePanel& panel = panelOf(*this);
    const QString front = panel.tabs() ? panel.tabs()->tabText(panel.tabs()->currentIndex()) : QString();
    for (const auto& control : panel.controls) nativeOf(*control).quiet = true;
    while (!panel.controls.empty()) panel.controls.pop_back();
    if (panel.contents) {
        panel.contents->hide();
        panel.contents->deleteLater();
    }

    panel.contents = new QWidget;
    panel.contents->setLayout(buildLayout(*this, layout));
    panel.contents->layout()->setContentsMargins(margin, margin, margin, margin);
    panel.outer->layout()->addWidget(panel.contents);
    // Enter belongs to the control that has the focus.
    for (QPushButton* button : panel.contents->findChildren<QPushButton*>()) button->setAutoDefault(false);
    for (int page = 0; panel.tabs() && page < panel.tabs()->count(); ++page) {
        if (panel.tabs()->tabText(page) == front) panel.tabs()->setCurrentIndex(page);
    }
    if (panel.tabs()) panel.tabs()->setUsesScrollButtons(false);
    panel.contents->show();
}

void PanelWindow::showPageOf(const Control& control) {
    QTabWidget* tabs = panelOf(*this).tabs();
    for (int page = 0; tabs && page < tabs->count(); ++page) {
        if (tabs->widget(page)->isAncestorOf(control.native().outer)) tabs->setCurrentIndex(page);
    }
}

void PanelWindow::show(bool shown) {
    QWidget& outer = *native().outer;
    if (shown && outer.isHidden() && outer.parentWidget()) {
        const QPoint corner = outer.parentWidget()->geometry().topRight() - QPoint(outer.sizeHint().width(), 0);
        // A dialog that has not been moved by the program is centred each time it is shown.
        outer.move(std::exchange(placed, true) ? outer.pos() : corner + firstOffset);
    }
    Dialog::show(shown);
}

}  // namespace platform
