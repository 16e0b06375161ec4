/*
 * Stores, copies and searches the entries of a menu that nests through subItems. The current
 * layout packs the small enums into word 1 of the flags and puts the rest into attributes, while
 * read takes the older layout, field after field; both decode the enums through setLayout.
 * Copying, writing and searching all go down into the sub-items.
 */
#include "filler/document/form/menu_item.h"

#include "fcore/object/file/records.h"
#include "filler/document/host/scripting.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag caption = 880;
constexpr Tag menuName = 881;
constexpr Tag subItems = 882;
}  // namespace tag

// The item's word of the flags holds four fields of two bits.
constexpr unsigned fieldMask = 3;
// The kind takes bits 0 and 1, and the others follow two by two. A popup with menuBar, greyed and
// extraBits 1 gives 1 + 4 + 32 + 64 = 101.
constexpr unsigned breakShift = 2;
constexpr unsigned stateShift = 4;
constexpr unsigned extraShift = 6;

}  // namespace

// scriptReferenced is left out and so starts as false in the copy. The sub-items are copied in
// depth, since each item owns its own.
MENUITEM::MENUITEM(const MENUITEM& other)
    : SCRIPTITEM(other),
      caption(other.caption),
      menuName(other.menuName),
      kind(other.kind),
      breakKind(other.breakKind),
      state(other.state),
      extraBits(other.extraBits),
      subItems(copyMenuItems(other.subItems)) {}

MENUITEM::~MENUITEM() {
    withdrawFromScripts(*this);
}

std::optional<std::string> MENUITEM::getScriptName() const {
    return menuName && !menuName->empty() ? menuName : SCRIPTITEM::getScriptName();
}

// With the menuName "Save" the result is "SELECTSave"; the argument makes no difference.
std::optional<std::string> MENUITEM::getFullScriptName(int8_t) const {
    return "SELECT" + *getScriptName();
}

Owned<Object> MENUITEM::copyObject() const {
    return makeOwned<MENUITEM>(*this);
}

void MENUITEM::setLayout(unsigned bits) {
    kind = static_cast<Kind>(bits & fieldMask);
    breakKind = static_cast<Break>(bits >> breakShift & fieldMask);
    state = static_cast<State>(bits >> stateShift & fieldMask);
}

void MENUITEM::newwrite(File& file, uddword flags) const {
    setReadFlag(flags, 1,
                static_cast<unsigned>(kind) | static_cast<unsigned>(breakKind) << breakShift |
                    static_cast<unsigned>(state) << stateShift | (extraBits & fieldMask) << extraShift);
    SCRIPTITEM::newwrite(file, flags);
    file.writeOptionalStringAttrib(tag::caption, caption);
    file.writeOptionalStringAttrib(tag::menuName, menuName);
    if (kind == Kind::popup) writeListAttrib(file, tag::subItems, subItems);
}

void MENUITEM::newread(File& file, uddword& flags) {
    // The base fills in the flags, so it has to run before they are decoded.
    SCRIPTITEM::newread(file, flags);
    setLayout(getReadFlag(flags, 1));
    extraBits = getReadFlag(flags, 1) >> extraShift & fieldMask;
}

bool MENUITEM::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::caption: caption = file.readString(); return true;
    case tag::menuName: menuName = file.readString(); return true;
    case tag::subItems: subItems = readList<MENUITEM>(file); return true;
    default: return SCRIPTITEM::readAttrib(file, tag);
    }
}

void MENUITEM::read(File& file) {
    caption = file.readOptionalString();
    menuName = file.readOptionalString();
    // extraBits keeps its default of 1, as setLayout does not touch it. The kind has to be known
    // before the sub-items, which follow only for a popup.
    setLayout(file.read<uint8_t>());
    SCRIPTITEM::read(file);
    if (kind == Kind::popup) subItems = readOldListObject<MENUITEM>(file);
}

Owned<Object> NEWMENUITEM() {
    return makeOwned<MENUITEM>();
}

MenuItems copyMenuItems(const MenuItems& items) {
    MenuItems copies;
    for (const auto& item : items) copies.push_back(Object::copy(item.get()));
    return copies;
}

MENUITEM* findMenuItem(const MenuItems& items, const std::function<bool(MENUITEM&)>& accepts) {
    for (const auto& item : items) {
        if (accepts(*item)) return item.get();
        if (MENUITEM* found = findMenuItem(item->subItems, accepts)) return found;
    }
    return nullptr;
}

MENUITEM* FINDITEMWITHID(const MenuItems& items, int commandId) {
    return findMenuItem(items, [commandId](const MENUITEM& item) { return item.commandId == commandId; });
}

}  // namespace vireo
