#pragma once

#include <QMenu>
#include <functional>
#include <memory>

#include "platform/gui/menu.h"

namespace platform {

/// What the pop-ups of one menu share. Any of the functions may be empty, except `chosen`.
struct MenuHost {
    std::function<void(int command)> chosen;
    std::function<void(Menu&)> opening;
    std::function<void(std::optional<int> command)> highlighted;
    std::function<void(QMenu&)> listWindows;
    std::vector<Accelerator> accelerators;
};

/// Adds an item to a menu bar or pop-up. A submenu reads its data anew each time it opens.
/// The action's data is its command.
void addMenuItem(QWidget& menu, const MenuItem& item, const std::shared_ptr<MenuHost>& host);

/// Removes all items. They are deleted late, since one of them may be running.
void clearMenu(QWidget& menu);

}  // namespace platform
