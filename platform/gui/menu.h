#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/events.h"

namespace platform {

class Window;
struct Menu;

struct MenuItem {
    /// '&' marks the shortcut letter. The command's accelerator is shown by itself, unless a tab and a text follow.
    std::string text;
    int command = 0;
    bool enabled = true;
    bool checked = false;
    std::shared_ptr<Menu> popup;

    static MenuItem separator() { return {}; }
    static MenuItem submenu(std::string text, std::vector<MenuItem> items);

    bool isSeparator() const { return text.empty() && command == 0 && !popup; }
};

/// A menu bar or a pop-up menu, as plain data that is read each time a menu opens:
///
///     Menu bar{{MenuItem::submenu("&File", {{"&Open...", 1043}, MenuItem::separator(), {"E&xit", 1013}})}};
struct Menu {
    std::vector<MenuItem> items;
    /// The frame's open windows are listed after the items.
    bool listsWindows = false;

    // These look into the pop-ups too, and pass over a command that is not there.
    MenuItem* find(int command);
    const MenuItem* find(int command) const;
    void enable(int command, bool enabled);
    void check(int command, bool checked);
    bool isChecked(int command) const;
    void remove(int command);
};

struct Accelerator {
    KeyEvent keys;
    int command = 0;
};

/// Shows a pop-up menu at a point of the screen and waits. Gives the command chosen; it is not sent anywhere.
std::optional<int> trackPopupMenu(Window& owner, const Menu& menu, Point onScreen);

}  // namespace platform
