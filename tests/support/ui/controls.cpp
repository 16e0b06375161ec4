/*
 * Drives the controls and menus of the program's windows by acting on the Qt widgets beneath them.
 * An action on a control first passes through `reach`, which brings its tab page to the front,
 * checks that a user could work it and moves the focus; then it sends mouse events or calls the
 * widget, and settles. Menu commands are found by walking the tree of actions, and submenus are
 * opened on the way so that the program can update their items. `findButton`, `pressButton` and
 * `findMenuAction` also serve the code that answers dialogs.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_control.h"
#include "platform/gui/qt/native_frame.h"
#include "tests/support/ui/watcher.h"

namespace test {
namespace {

using namespace platform;

void sendClick(QWidget& widget, QPoint at, QEvent::Type press = QEvent::MouseButtonPress) {
    const QPointer<QWidget> target = &widget;
    for (const QEvent::Type type : {press, QEvent::MouseButtonRelease}) {
        // Handling the press may delete the widget. The guarded pointer is null then, and the
        // release is dropped.
        if (!target) return;
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                          type == press ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(&widget, &event);
    }
}

/// The items of a submenu, as it shows them when it opens.
QList<QAction*> open(const QAction& item) {
    QMenu* menu = QMenu::menuInAction(&item);
    // An item without a submenu has no items, which ends the recursion of `findCommand`. A
    // disabled submenu cannot be opened, so commands beneath it count as missing.
    if (!menu || !item.isEnabled()) return {};
    // Handlers of these signals may add, enable or tick items, so the list is read only after
    // both.
    emit menu->aboutToShow();
    emit menu->aboutToHide();
    return menu->actions();
}

// Searches depth first and returns the first match; an item's own number is compared before its
// submenu is opened.
QAction* findCommand(const QList<QAction*>& items, int command) {
    for (QAction* item : items) {
        if (item->data() == command) return item;
        if (QAction* inner = findCommand(open(*item), command)) return inner;
    }
    return nullptr;
}

QMenuBar& barOf(FrameWindow& frame) {
    return *nativeOf(frame).mainWindow->menuBar();
}

std::optional<Ui::ItemState> stateOf(const QAction* item) {
    if (!item) return std::nullopt;
    return Ui::ItemState{item->isEnabled(), item->isChecked()};
}

// A failed ASSERT leaves only this function, so `pick` still settles afterwards.
void trigger(QAction* item, const std::string& name) {
    ASSERT_NE(item, nullptr) << "No menu has " << name;
    ASSERT_TRUE(item->isEnabled()) << name << " is disabled";
    item->trigger();
}

}  // namespace

// Takes "Save &As...\tCtrl+S" to "Save As": the part after the tab goes first, then '&' and the
// dots. Both sides of a comparison pass through here, so a test may write a caption either way.
QString plainCaption(QString caption) {
    return caption.section(u'\t', 0, 0).remove(u'&').remove("...").trimmed();
}

QAbstractButton* findButton(const QWidget& within, std::string_view caption) {
    for (QAbstractButton* button : within.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && plainCaption(button->text()) == plainCaption(toQt(caption))) return button;
    }
    return nullptr;
}

bool reach(QWidget& widget) {
    for (QWidget* page = &widget; page->parentWidget(); page = page->parentWidget()) {
        // A QTabWidget keeps its pages in a stacked widget, so a page's grandparent is the tab
        // widget. The walk goes on up to the window, which also turns the pages of nested tab
        // widgets.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) tabs->setCurrentWidget(page);
    }
    EXPECT_TRUE(widget.isVisible()) << "The control is hidden";
    EXPECT_TRUE(widget.isEnabled()) << "The control is disabled";
    // EXPECT does not stop the function, so the result tells the caller to leave the control
    // alone.
    if (!widget.isVisible() || !widget.isEnabled()) return false;
    if (widget.focusPolicy() & Qt::ClickFocus) widget.setFocus(Qt::MouseFocusReason);
    return true;
}

void pressButton(QAbstractButton& button) {
    // A wide check box may react only on its indicator and text, so the click lands near the left
    // edge: at x = 8 for a width of 200, but at x = 5 for a width of 10.
    constexpr int onIndicator = 8;
    if (reach(button)) sendClick(button, {std::min(onIndicator, button.width() / 2), button.height() / 2});
}

QAction* findMenuAction(QWidget& menu, std::string_view path) {
    QAction* found = nullptr;
    for (const QString& step : toQt(path).split(u'|')) {
        // The first step is looked up in the menu itself, each later one in the submenu found
        // before it. For "File|Save As" only "File" is opened.
        const QList<QAction*> items = found ? open(*found) : menu.actions();
        const auto next = std::find_if(items.begin(), items.end(), [&](const QAction* item) {
            return plainCaption(item->text()) == plainCaption(step);
        });
        if (next == items.end()) return nullptr;
        found = *next;
    }
    return found;
}

void Ui::click(Control& control) {
    QWidget& widget = *control.native().outer;
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        pressButton(*button);
    } else if (reach(widget)) {
        sendClick(widget, widget.rect().center());
    }
    settle();
}

void Ui::clickButton(Window& within, std::string_view caption) {
    QAbstractButton* button = findButton(*within.native().outer, caption);
    ASSERT_NE(button, nullptr) << "There is no button " << caption;
    pressButton(*button);
    settle();
}

void Ui::fill(Control& control, std::string_view text) {
    if (!reach(*control.native().outer)) return;
    const auto* combo = widgetAs<QComboBox>(control);
    // The insertions below replace the selection, so everything must be selected first.
    control.selectAll();
    // A combo box has a line edit only when it is editable; a plain drop-down list ends in the
    // failure below.
    if (QLineEdit* edit = combo ? combo->lineEdit() : widgetAs<QLineEdit>(control); edit && !edit->isReadOnly()) {
        edit->insert(toQt(text));
    } else if (auto* lines = widgetAs<QPlainTextEdit>(control); lines && !lines->isReadOnly()) {
        lines->insertPlainText(toQt(text));
    } else {
        ADD_FAILURE() << "Control " << control.id() << " takes no text";
    }
    settle();
}

void Ui::choose(Control& control, std::string_view item, bool doubleClick) {
    const int index = control.findItem(item);
    ASSERT_NE(index, Control::noSelection) << "There is no item " << item;
    if (!reach(*control.native().outer)) return;
    if (auto* combo = widgetAs<QComboBox>(control)) {
        combo->setCurrentIndex(index);
        // Qt emits this signal only for a choice by the user, not for `setCurrentIndex`, so it is
        // emitted here for the handlers that wait for it.
        emit combo->activated(index);
    } else if (const QPointer<QListView> list = widgetAs<QListView>(control)) {
        const QModelIndex row = list->model()->index(index, 0);
        list->scrollTo(row);
        // A row can be wider than the list. With a row of 300 pixels in a viewport of 100, the
        // click lands at x = 49 instead of 149, which would be outside.
        const QPoint at = (list->visualRect(row) & list->viewport()->rect()).center();
        sendClick(*list->viewport(), at);
        // The first click may have destroyed the list, hence the second look at the guarded
        // pointer.
        if (doubleClick && list) sendClick(*list->viewport(), at, QEvent::MouseButtonDblClick);
    }
    settle();
}

void Ui::close(Window& window) {
    window.native().outer->close();
    settle();
}

void Ui::pick(FrameWindow& frame, std::string_view path) {
    // Work still waiting may enable or disable the command, so it is done before the lookup.
    settle();
    trigger(findMenuAction(barOf(frame), path), std::string(path));
    settle();
}

void Ui::pick(FrameWindow& frame, int command) {
    settle();
    trigger(findCommand(barOf(frame).actions(), command), "command " + std::to_string(command));
    settle();
}

std::optional<Ui::ItemState> Ui::menuItem(FrameWindow& frame, std::string_view path) {
    return stateOf(findMenuAction(barOf(frame), path));
}

std::optional<Ui::ItemState> Ui::menuItem(FrameWindow& frame, int command) {
    return stateOf(findCommand(barOf(frame).actions(), command));
}

Window* Ui::findWindow(std::string_view nameOrTitle) {
    const QString wanted = toQt(nameOrTitle);
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && (widget->objectName() == wanted || widget->windowTitle() == wanted))
            return windowOf(widget);
    }
    return nullptr;
}

std::vector<Control*> Ui::controls(Window& within, ControlKind kind) {
    std::vector<Control*> found;
    for (Window* child : within.children()) {
        // A hidden child ends its whole branch, so shown controls inside it are not listed.
        if (!child->isShown()) continue;
        if (auto* control = dynamic_cast<Control*>(child); control && control->kind() == kind) found.push_back(control);
        for (Control* inner : controls(*child, kind)) found.push_back(inner);
    }
    return found;
}

std::vector<std::string> Ui::labelTexts(Window& within) {
    std::vector<std::string> texts;
    for (const QLabel* label : within.native().outer->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        QString text = label->text();
        // A label marks its shortcut letter only when it leads somewhere; otherwise the '&' shows.
        if (label->buddy() && label->textFormat() != Qt::RichText) {
            // Each '&' is consumed with the character after it, so "&Name" becomes "Name" and "A
            // && B" becomes "A & B". Rich text is left out because '&' begins an entity there.
            text.replace(QRegularExpression("&(.)"), "\\1");
        }
        texts.push_back(fromQt(text));
    }
    return texts;
}

}  // namespace test
