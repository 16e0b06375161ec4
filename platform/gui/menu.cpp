/*
 * Turns Menu data into Qt menus, and searches and changes that data. The view of a submenu is
 * emptied and built anew each time it opens, after the host's `opening` callback, so changes to
 * the data show at the next opening. Choices and highlights go back to the program as command
 * numbers through the callbacks of the shared MenuHost.
 */
#include "platform/gui/menu.h"

#include <utility>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/menu_view.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

// A tab in the text means that the item brings its own key text. Otherwise the first accelerator
// with the same command counts: "&Open..." with Ctrl and O becomes "&Open...", a tab and "Ctrl+O"
// where keys are written that way.
QString captionOf(const MenuItem& item, const MenuHost& host) {
    QString text = toQt(item.text);
    if (text.contains(u'\t')) return text;
    for (const Accelerator& accelerator : host.accelerators) {
        if (accelerator.command != item.command) continue;
        const QKeyCombination keys(modifiersOf(accelerator.keys), toQt(accelerator.keys.key));
        return text + u'\t' + QKeySequence(keys).toString(QKeySequence::NativeText);
    }
    return text;
}

QAction* makeSubmenu(QWidget& parent, const MenuItem& item, const std::shared_ptr<MenuHost>& host) {
    auto* view = new QMenu(toQt(item.text), &parent);
    // The lambda shares ownership of the pop-up's data, so the view may outlive the MenuItem.
    // Inner submenus start empty and are filled when they open in turn.
    QObject::connect(view, &QMenu::aboutToShow, view, [view, host, popup = item.popup] {
        if (host->opening) host->opening(*popup);
        clearMenu(*view);
        for (const MenuItem& inner : popup->items) addMenuItem(*view, inner, host);
        if (popup->listsWindows && host->listWindows) host->listWindows(*view);
    });
    QObject::connect(view, &QMenu::aboutToHide, view, [host] {
        if (host->highlighted) host->highlighted(std::nullopt);
    });
    return view->menuAction();
}

QAction* makeCommand(QWidget& parent, const MenuItem& item, const std::shared_ptr<MenuHost>& host) {
    auto* action = new QAction(captionOf(item, *host), &parent);
    action->setSeparator(item.isSeparator());
    // Qt flips a checkable action when it is chosen, but nothing is written back: the mark changes
    // only when the program changes the MenuItem.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    action->setData(item.command);
    QObject::connect(action, &QAction::triggered, action, [host, command = item.command] { host->chosen(command); });
    return action;
}

}  // namespace

void addMenuItem(QWidget& menu, const MenuItem& item, const std::shared_ptr<MenuHost>& host) {
    QAction* action = item.popup ? makeSubmenu(menu, item, host) : makeCommand(menu, item, host);
    action->setEnabled(item.enabled);
    const std::optional<int> command = item.popup ? std::nullopt : std::optional(item.command);
    QObject::connect(action, &QAction::hovered, action, [host, command] {
        if (host->highlighted) host->highlighted(command);
    });
    menu.addAction(action);
}

void clearMenu(QWidget& menu) {
    // actions() gives a copy, so removing while looping is fine. A submenu is deleted by its
    // QMenu, which owns the action. deleteLater is used because an action may still be in the
    // middle of its own signal.
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        QMenu* submenu = QMenu::menuInAction(action);
        (submenu ? static_cast<QObject*>(submenu) : action)->deleteLater();
    }
}

MenuItem MenuItem::submenu(std::string text, std::vector<MenuItem> items) {
    return {.text = std::move(text), .popup = std::make_shared<Menu>(Menu{std::move(items)})};
}

// Searches depth first and gives the first match. Separators also carry command 0, so they are
// ruled out by name; the command of a submenu item itself is not compared.
const MenuItem* Menu::find(int command) const {
    for (const MenuItem& item : items) {
        if (item.popup) {
            if (const MenuItem* found = item.popup->find(command)) return found;
        } else if (item.command == command && !item.isSeparator()) {
            return &item;
        }
    }
    return nullptr;
}

MenuItem* Menu::find(int command) {
    return const_cast<MenuItem*>(std::as_const(*this).find(command));
}

void Menu::enable(int command, bool enabled) {
    if (MenuItem* item = find(command)) item->enabled = enabled;
}

void Menu::check(int command, bool checked) {
    if (MenuItem* item = find(command)) item->checked = checked;
}

bool Menu::isChecked(int command) const {
    const MenuItem* item = find(command);
    return item && item->checked;
}

// Takes out every item with the command, where find stops at the first. Pop-ups are shared between
// copies of a Menu, so the copies lose it there too.
void Menu::remove(int command) {
    std::erase_if(items, [&](const MenuItem& item) { return !item.popup && item.command == command; });
    for (const MenuItem& item : items) {
        if (item.popup) item.popup->remove(command);
    }
}

std::optional<int> trackPopupMenu(Window& owner, const Menu& menu, Point onScreen) {
    std::optional<int> choice;
    const auto host = std::make_shared<MenuHost>(MenuHost{[&](int command) { choice = command; }});
    // The owner may be destroyed while exec waits and take the view with it. The QPointer is null
    // then, and deleting null does nothing.
    const QPointer<QMenu> view = new QMenu(owner.native().inside);
    for (const MenuItem& item : menu.items) addMenuItem(*view, item, host);
    if (!view->isEmpty()) view->exec(toQt(onScreen));
    delete view;
    return choice;
}

}  // namespace platform
