/*
 * Holds a form's menu items and tool bar, stores them, and turns the items into a platform menu on
 * demand. ownMenu builds that menu once and keeps it in builtMenu; COPYREGISTEREDOBJECT and
 * UPDATEMENUITEMS drop it when they replace the items, so that the next call builds it anew.
 * Building also writes a commandId into the items that run scripts, which FINDITEMWITHID can then
 * look for.
 */
#include "filler/document/form/menu_tool_object.h"

#include "fcore/object/file/records.h"
#include "filler/document/host/commands.h"
#include "platform/gui/menu.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag menuItems = 864;
constexpr Tag toolBarItems = 865;
}  // namespace tag

/// In the old layout a negative count means no items.
int readOldCount(File& file) {
    return file.read<int16_t>();
}

// The ampersand counts only in front: "&Window" matches, "Win&dow" does not.
bool windowPopupP(std::string_view caption) {
    return platform::equalsIgnoringCase(caption, "Window") || platform::equalsIgnoringCase(caption, "&Window");
}

std::shared_ptr<platform::Menu> INSTALLITEMSINTOMENUINTERNAL(const MenuItems& items, int& scriptItems);

/// An item that runs a script gets the next command of their range.
int GETNEWMENUID(MENUITEM& item, int& scriptItems) {
    // scriptItems is one counter for the whole menu bar, sub-menus included, so script items do
    // not share a number. For an item A, a popup with B and a fixed C, and then D, A gets number
    // 0, B 1 and D 2, while C keeps its own command.
    if (!item.fixedCommand) item.commandId = command::menuScripts.commandAt(scriptItems++);
    return item.commandId;
}

platform::MenuItem ADDMENUITEM(MENUITEM& item, int& scriptItems) {
    if (item.kind == MENUITEM::Kind::separator) return platform::MenuItem::separator();

    platform::MenuItem entry;
    entry.text = item.caption.value_or("");
    if (item.kind == MENUITEM::Kind::popup) {
        entry.popup = INSTALLITEMSINTOMENUINTERNAL(item.subItems, scriptItems);
        entry.popup->listsWindows = windowPopupP(entry.text);
    } else {
        entry.command = GETNEWMENUID(item, scriptItems);
        // disabled and greyed are the same from here on: both give an entry that is not enabled.
        entry.enabled = item.state == MENUITEM::State::enabled;
    }
    return entry;
}

std::shared_ptr<platform::Menu> INSTALLITEMSINTOMENUINTERNAL(const MenuItems& items, int& scriptItems) {
    auto menu = std::make_shared<platform::Menu>();
    for (const auto& item : items) menu->items.push_back(ADDMENUITEM(*item, scriptItems));
    return menu;
}

std::shared_ptr<platform::Menu> INSTALLITEMSINTOMENU(const MenuItems& items) {
    int scriptItems = 0;
    return INSTALLITEMSINTOMENUINTERNAL(items, scriptItems);
}

}  // namespace

void MENUTOOLOBJECT::COPYREGISTEREDOBJECT(const MENUTOOLOBJECT& source) {
    menuItems = copyMenuItems(source.menuItems);
    toolBar = source.toolBar;
    builtMenu.reset();
}

void MENUTOOLOBJECT::newwrite(File& file) const {
    if (!menuItems.empty()) writeListAttrib(file, tag::menuItems, menuItems);
    if (!toolBar.items.empty()) writeListAttrib(file, tag::toolBarItems, toolBar.items);
}

bool MENUTOOLOBJECT::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::menuItems: menuItems = readList<MENUITEM>(file); return true;
    case tag::toolBarItems: toolBar.SETRIBBONITEMS(readList<RIBBONITEM>(file)); return true;
    default: return false;
    }
}

void MENUTOOLOBJECT::read(File& file) {
    // The failure test keeps a large count in a damaged file from adding item after item once
    // reading has failed.
    for (int count = readOldCount(file); count > 0 && !file.failed(); --count) {
        menuItems.push_back(makeOwned<MENUITEM>());
        menuItems.back()->read(file);
    }
    for (int count = readOldCount(file); count > 0 && !file.failed(); --count) {
        toolBar.items.emplace_back(makeOwned<RIBBONITEMBITMAP>())->read(file);
    }
}

const std::shared_ptr<platform::Menu>& MENUTOOLOBJECT::ownMenu() {
    if (!builtMenu && !menuItems.empty()) builtMenu = INSTALLITEMSINTOMENU(menuItems);
    return builtMenu;
}

}  // namespace vireo
