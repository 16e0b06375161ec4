#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/geometry.h"
#include "platform/gui/menu.h"

namespace vireo {

struct MenuPosition {
    platform::Menu* menu;  ///< The one that holds the item.
    size_t index;

    platform::MenuItem& item() const { return menu->items[index]; }
};

// The searches go depth first through the pop-ups, and compare texts with NoAmpStrcmp.
std::optional<MenuPosition> FindMenuItemPosbyID(platform::Menu& menu, int command);
std::optional<MenuPosition> FindMenuItemByName(platform::Menu& menu, std::string_view text);
platform::Menu* FindPopupMenu(platform::Menu& menu, std::string_view text);

/// 0 when two menu texts are the same but for '&' and case.
int NoAmpStrcmp(std::string_view a, std::string_view b);

/// A name with each '&' doubled, since a single one would mark a shortcut letter.
std::string asMenuText(std::string_view name);

/// The menu bar of the outermost window around this one, or null.
platform::Menu* findParentMenu(platform::Window* window);

// A pop-up menu of properties, built item by item. Items beyond the 127th are left out.

constexpr int firstPropertyCommand = 4000;

void initializePropertyMenu();
void addtoPropertyMenu(std::string_view text, uint16_t value);
void addBreakToPropertyMenu();
/// Shows the menu at a point of the screen, or at the window's centre in a direction in which the point lies outside
/// it. The window gets the chosen item as the command `firstPropertyCommand` + index.
void popupPropertyMenu(platform::Window& window, platform::Point onScreen);
/// 0 when there is no such item.
uint16_t getPropertyMenuChoice(int index);

}  // namespace vireo
