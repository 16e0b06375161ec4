#pragma once

#include <functional>
#include <vector>

#include "filler/document/form/script_item.h"
#include "filler/document/form/type_ids.h"

namespace vireo {

class MENUITEM;
using MenuItems = std::vector<Owned<MENUITEM>>;

/// An entry of a form's own menu bar.
class MENUITEM : public SCRIPTITEM {
public:
    VIREO_OBJECT(type::menuItem);

    // Stored in files.
    enum class Kind : uint8_t { command, popup, separator };
    enum class Break : uint8_t { none, menuBar, menu, rightJustify };
    enum class State : uint8_t { enabled, disabled, greyed };

    MENUITEM() = default;
    MENUITEM(const MENUITEM& other);
    ~MENUITEM() override;

    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    /// '&' marks the shortcut letter.
    std::optional<std::string> caption;
    /// The name by which scripts know the item.
    std::optional<std::string> menuName;
    Kind kind = Kind::command;
    Break breakKind = Break::none;
    State state = State::enabled;
    /// Kept for the designer.
    uint8_t extraBits = 1;
    /// Of a pop-up.
    MenuItems subItems;
    /// A script mentions the item. Not stored.
    bool scriptReferenced = false;

private:
    void setLayout(unsigned bits);
};

Owned<Object> NEWMENUITEM();

MenuItems copyMenuItems(const MenuItems& items);

/// The first item that the predicate accepts, each item coming before its sub-items; null when there is none.
MENUITEM* findMenuItem(const MenuItems& items, const std::function<bool(MENUITEM&)>& accepts);
MENUITEM* FINDITEMWITHID(const MenuItems& items, int commandId);

}  // namespace vireo
