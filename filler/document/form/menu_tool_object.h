#pragma once

#include <memory>
#include <vector>

#include "filler/document/form/menu_item.h"
#include "filler/document/form/ribbon.h"

namespace platform {
struct Menu;
}

namespace vireo {

/// The part of a form that holds its own menu bar and tool bar.
class MENUTOOLOBJECT {
public:
    /// Takes copies of another form's items.
    void COPYREGISTEREDOBJECT(const MENUTOOLOBJECT& source);

    /// Replaces the items of the menu bar, which is built anew when it is next asked for.
    void UPDATEMENUITEMS(MenuItems items) {
        menuItems = std::move(items);
        builtMenu.reset();
    }

    /// Writes an attribute for each of the two lists that has items.
    void newwrite(File& file) const;
    /// False for an attribute that is neither list.
    bool readAttrib(File& file, Tag tag);
    /// Reads both lists in the layout of files up to version 0.9.
    void read(File& file);

    /// The form's own menu bar; null when it has none. The first call builds it and gives the items that run scripts
    /// their commands.
    const std::shared_ptr<platform::Menu>& ownMenu();

    MenuItems menuItems;
    RIBBON toolBar;

private:
    std::shared_ptr<platform::Menu> builtMenu;
};

}  // namespace vireo
