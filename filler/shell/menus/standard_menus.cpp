/*
 * Builds the menu bars, the pop-ups and the accelerators of the program. Each pop-up has a
 * function that lists its items through commandItem(), which ties a text to a command id.
 * makeInitialMenu() and GETMENU() join the pop-ups into bars, and makeQuickMenu() builds the menus
 * of the right mouse button. Menus and accelerators meet only in the command ids, so a key works
 * without a menu item and a changed id has to suit both. Each call returns new objects, so a
 * caller may change its menu without touching another.
 */
#include "filler/shell/menus/standard_menus.h"

#include "filler/document/host/commands.h"

namespace vireo {
namespace {

using platform::Key;
using platform::Menu;
using platform::MenuItem;

// The File menu without a form has no items to close, save or print. Its access keys differ as
// well: New Form is F here and N in filePopup().
MenuItem initialFilePopup() {
    std::vector items{
        commandItem("New &Form...", command::newForm),
        commandItem("Op&en Form...", command::openForm),
        MenuItem::separator(),
        commandItem("VireoForms P&references...", command::preferences),
        commandItem("Confi&gure Tilebar...", command::configureToolBar),
        MenuItem::separator(),
        commandItem("E&xit", command::exit),
    };
    return MenuItem::submenu("&File", std::move(items));
}

// The letter after each & has to be unique within a pop-up. That is why Print Setup uses T: P
// belongs to Print and S to Save.
MenuItem filePopup() {
    std::vector items{
        commandItem("&New Form...", command::newForm),
        commandItem("&Open Form...", command::openForm),
        commandItem("&Close Form", command::closeForm),
        MenuItem::separator(),
        commandItem("&Save", command::save),
        commandItem("Save &As...", command::saveAs),
        commandItem("&Doc Info...", command::docInfo),
        MenuItem::separator(),
        commandItem("&Print...", command::print),
        commandItem("Prin&t Setup...", command::printSetup),
        MenuItem::separator(),
        commandItem("VireoForms P&references...", command::preferences),
        commandItem("Confi&gure Tilebar...", command::configureToolBar),
        MenuItem::separator(),
        commandItem("E&xit", command::exit),
    };
    return MenuItem::submenu("&File", std::move(items));
}

// The text after the tab in Clear just shows a key name and binds nothing; mainAccelerators() has
// no entry for Del alone.
MenuItem editPopup() {
    std::vector items{
        commandItem("&Undo", command::undo),
        MenuItem::separator(),
        commandItem("Cu&t", command::cut),
        commandItem("&Copy", command::copy),
        commandItem("&Paste", command::paste),
        commandItem("C&lear\tDel", command::clear),
        MenuItem::separator(),
        commandItem("C&opy Form", command::copyForm),
        commandItem("Clear &Form", command::clearForm),
    };
    return MenuItem::submenu("&Edit", std::move(items));
}

MenuItem createPopup() {
    std::vector items{
        commandItem("&New Page", command::newPage),
        MenuItem::separator(),
        commandItem("Pop &Up Note", command::popupNoteTool),
        commandItem("&Red Pen", command::redPenTool),
        commandItem("&Static Text", command::textTool),
        commandItem("&Picture", command::pictureTool),
        MenuItem::separator(),
        commandItem("Rec&tangle", command::rectangleTool),
        commandItem("&Ellipse", command::ellipseTool),
        commandItem("L&ine", command::lineTool),
    };
    return MenuItem::submenu("&Create", std::move(items));
}

MenuItem viewPopup() {
    std::vector items{
        commandItem("&Zoom In", command::zoomIn),
        commandItem("Zoom &Out", command::zoomOut),
        commandItem("Actual &Size", command::actualSize),
        commandItem("&Fit Form to Window", command::fitToWindow),
    };
    return MenuItem::submenu("&View", std::move(items));
}

// The access key of the title is O, because F already belongs to File in the same bar.
MenuItem formPopup() {
    std::vector items{
        commandItem("Edit &Route...", command::editRoute),
        commandItem("Send to &Next Stop", command::sendToNextStop),
        commandItem("Return to &Prior Stop...", command::returnToPriorStop),
        MenuItem::separator(),
        commandItem("&Show Verified Signatures...", command::verifiedSignatures),
    };
    return MenuItem::submenu("F&orm", std::move(items));
}

// Go To Page is made with a single item, which has the first id for page commands.
MenuItem pagePopup() {
    std::vector items{
        commandItem("&Next Page", command::nextPage),
        commandItem("&Previous Page", command::previousPage),
        MenuItem::submenu("&Go To Page", {commandItem("Page Numbers", command::firstGoToPage)}),
        MenuItem::separator(),
        commandItem("&Delete Page", command::deletePage),
    };
    return MenuItem::submenu("&Page", std::move(items));
}

MenuItem windowPopup() {
    std::vector items{
        commandItem("&Tile", command::tile),
        commandItem("&Cascade", command::cascade),
        commandItem("C&lose All", command::closeAll),
    };
    MenuItem entry = MenuItem::submenu("&Window", std::move(items));
    // submenu() takes a title and items and no flags, so this one is set on the finished pop-up.
    entry.popup->listsWindows = true;
    return entry;
}

MenuItem helpPopup() {
    std::vector items{
        commandItem("&Contents", command::helpContents),
        commandItem("&Search...", command::helpSearch),
        commandItem("&Using Help", command::usingHelp),
        commandItem("&How Do I?", command::howDoI),
        MenuItem::separator(),
        commandItem("&About VireoForms...", command::about),
    };
    return MenuItem::submenu("&Help", std::move(items));
}

// The items are moved into a Menu under shared ownership, so the bar lives as long as somebody
// holds it.
std::shared_ptr<Menu> menuOf(std::vector<MenuItem> items) {
    return std::make_shared<Menu>(Menu{std::move(items)});
}

// Names just the key and the modifier; the other members of the event keep their defaults.
platform::KeyEvent control(Key key) {
    return {.key = key, .control = true};
}

// Turns the letter into a Key first, so that letters and named keys such as Insert go through the
// same function.
platform::KeyEvent control(char letter) {
    return control(platform::keyOf(letter));
}

platform::KeyEvent shift(Key key) {
    return {.key = key, .shift = true};
}

}  // namespace

// The members are filled by position, so the order of these values has to follow the declaration
// of MenuItem.
MenuItem commandItem(std::string text, int id) {
    return {std::move(text), id, true, false, nullptr};
}

std::shared_ptr<Menu> makeInitialMenu() {
    return menuOf({initialFilePopup(), helpPopup()});
}

// The object pop-up stands between Page and Window, at index 6 counted from 0. It starts with the
// placeholder as title and without the query, as nothing is known yet about the selected object.
std::shared_ptr<Menu> GETMENU() {
    return menuOf({filePopup(), editPopup(), createPopup(), viewPopup(), formPopup(), pagePopup(),
                   makeObjectMenu(std::string(objectMenuPlaceholder), false), windowPopup(), helpPopup()});
}

MenuItem makeObjectMenu(std::string title, bool field) {
    // The vector takes its type from this one item, so the list must not start out empty.
    std::vector items{commandItem("&Properties...", command::properties)};
    if (field) items.push_back(commandItem("&Query...", command::query));
    return MenuItem::submenu(std::move(title), std::move(items));
}

// The three kinds grow from the same five entries, separator included. An object gets just those,
// a text in edit also gets Paste, which makes six, and a field in edit gets Paste, a separator and
// Query, which makes eight.
Menu makeQuickMenu(QuickMenu kind) {
    Menu menu{{
        commandItem("Properties...", command::properties),
        MenuItem::separator(),
        commandItem("Cut", command::cut),
        commandItem("Copy", command::copy),
        commandItem("Clear", command::clear),
    }};
    if (kind != QuickMenu::object) menu.items.push_back(commandItem("Paste", command::paste));
    if (kind == QuickMenu::fieldEdit) {
        menu.items.insert(menu.items.end(), {MenuItem::separator(), commandItem("&Query...", command::query)});
    }
    return menu;
}

// Cut, Copy and Paste have two keys each, such as Ctrl+X and Shift+Del, and both send the same
// command. Some commands, among them Select All, Bold and the check of scripts, are in none of the
// menus above, so in this file the key is the one way to reach them.
std::vector<platform::Accelerator> mainAccelerators() {
    return {
        {control('X'), command::cut},
        {shift(Key::del), command::cut},
        {control('C'), command::copy},
        {control(Key::insert), command::copy},
        {control('V'), command::paste},
        {shift(Key::insert), command::paste},
        {control('P'), command::print},
        {control('S'), command::save},
        {{.key = Key::f7}, command::checkScripts},
        {control('A'), command::selectAll},
        {control('L'), command::formView},
        {control('R'), command::editRoute},
        {control('M'), command::menuView},
        {control('T'), command::scriptView},
        {control('Z'), command::undo},
        {control('B'), command::bold},
        {control('I'), command::italic},
        {control('U'), command::underline},
    };
}

}  // namespace vireo
