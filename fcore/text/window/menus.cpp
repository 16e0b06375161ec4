/*
 * Searches menu trees by command or text, and keeps one shared pop-up menu of properties. That
 * menu is used in a fixed order: initializePropertyMenu, the add functions, popupPropertyMenu, and
 * then getPropertyMenuChoice when the posted command arrives.
 */
#include "fcore/text/window/menus.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/gui/frame_window.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

using namespace platform;

constexpr size_t mostPropertyItems = 127;

Menu _PropertyMenu;
// Parallel to the menu's items while it is being built: the item at index i has the command
// firstPropertyCommand + i and the value _PropertyIds[i].
std::vector<uint16_t> _PropertyIds;

// Tests an item before the pop-up under it, so the first match in reading order wins. Separators
// never match.
template <class Predicate>
std::optional<MenuPosition> findItem(Menu& menu, const Predicate& wanted) {
    for (size_t index = 0; index < menu.items.size(); ++index) {
        const MenuItem& item = menu.items[index];
        if (!item.isSeparator() && wanted(item)) return MenuPosition{&menu, index};
        if (!item.popup) continue;
        if (const auto inner = findItem(*item.popup, wanted)) return inner;
    }
    return std::nullopt;
}

// "&Save" and "save" both become "save". Doubled signs vanish too, so "A&&B" equals "ab".
std::string plainText(std::string_view text) {
    std::string plain = toLower(text);
    std::erase(plain, '&');
    return plain;
}

}  // namespace

std::optional<MenuPosition> FindMenuItemPosbyID(Menu& menu, int command) {
    return findItem(menu, [&](const MenuItem& item) { return !item.popup && item.command == command; });
}

std::optional<MenuPosition> FindMenuItemByName(Menu& menu, std::string_view text) {
    return findItem(menu, [&](const MenuItem& item) { return NoAmpStrcmp(item.text, text) == 0; });
}

Menu* FindPopupMenu(Menu& menu, std::string_view text) {
    const auto found =
        findItem(menu, [&](const MenuItem& item) { return item.popup && NoAmpStrcmp(item.text, text) == 0; });
    return found ? found->item().popup.get() : nullptr;
}

std::string asMenuText(std::string_view name) {
    std::string text;
    for (const char c : name) text.append(c == '&' ? 2 : 1, c);
    return text;
}

int NoAmpStrcmp(std::string_view a, std::string_view b) {
    return plainText(a).compare(plainText(b));
}

Menu* findParentMenu(Window* window) {
    while (window && window->parent()) window = window->parent();
    const auto* frame = dynamic_cast<const FrameWindow*>(window);
    return frame ? frame->menu().get() : nullptr;
}

void initializePropertyMenu() {
    _PropertyMenu = {};
    _PropertyIds.clear();
}

void addtoPropertyMenu(std::string_view text, uint16_t value) {
    if (_PropertyIds.size() == mostPropertyItems) return;
    _PropertyMenu.items.push_back({std::string(text), firstPropertyCommand + static_cast<int>(_PropertyIds.size())});
    _PropertyIds.push_back(value);
}

void addBreakToPropertyMenu() {
    // The break is an ordinary item: it uses up an index, counts towards the limit and has the
    // value 0, the same as no choice.
    addtoPropertyMenu("-------", 0);
}

void popupPropertyMenu(Window& window, Point onScreen) {
    const Rect outside = window.screenBounds();
    // Each direction is corrected by itself: with a window from 100 to 300, an x of 350 becomes
    // 200 while a fitting y is kept.
    if (onScreen.x < outside.left || onScreen.x > outside.right) onScreen.x = outside.centre().x;
    if (onScreen.y < outside.top || onScreen.y > outside.bottom) onScreen.y = outside.centre().y;
    const WindowWatch watch(window);
    // The menu is emptied here but _PropertyIds is kept, because the posted command is looked up
    // later.
    const std::optional<int> command = trackPopupMenu(window, std::exchange(_PropertyMenu, {}), onScreen);
    // The window may be destroyed while the menu is open; then the choice is dropped.
    if (command && watch) window.postCommand(*command);
}

uint16_t getPropertyMenuChoice(int index) {
    // The index is the command less firstPropertyCommand, so 4002 means index 2.
    return index >= 0 && index < std::ssize(_PropertyIds) ? _PropertyIds[index] : 0;
}

}  // namespace vireo
