#include "filler/shell/menus/standard_menus.h"

#include "filler/document/host/commands.h"

namespace vireo {
namespace {

using platform::Key;
using platform::Menu;
using platform::MenuItem;

MenuItem item(std::string text, int id) {
    return {std::move(text), id, true, false, nullptr};
}

MenuItem initialFilePopup() {
    std::vector items{
        item("New &Form...", command::newForm),
        item("Op&en Form...", command::openForm),
        MenuItem::separator(),
        item("VireoForms P&references...", command::preferences),
        item("Confi&gure Tilebar...", command::configureToolBar),
        MenuItem::separator(),
        item("E&xit", command::exit),
    };
    return MenuItem::submenu("&File", std::move(items));
}

MenuItem filePopup() {
    std::vector items{
        item("&New Form...", command::newForm),
        item("&Open Form...", command::openForm),
        item("&Close Form", command::closeForm),
        MenuItem::separator(),
        item("&Save", command::save),
        item("Save &As...", command::saveAs),
        item("&Doc Info...", command::docInfo),
        MenuItem::separator(),
        item("&Print...", command::print),
        item("Prin&t Setup...", command::printSetup),
        MenuItem::separator(),
        item("VireoForms P&references...", command::preferences),
        item("Confi&gure Tilebar...", command::configureToolBar),
        MenuItem::separator(),
        item("E&xit", command::exit),
    };
    return MenuItem::submenu("&File", std::move(items));
}

MenuItem editPopup() {
    std::vector items{
        item("&Undo", command::undo),
        MenuItem::separator(),
        item("Cu&t", command::cut),
        item("&Copy", command::copy),
        item("&Paste", command::paste),
        item("C&lear\tDel", command::clear),
        MenuItem::separator(),
        item("C&opy Form", command::copyForm),
        item("Clear &Form", command::clearForm),
    };
    return MenuItem::submenu("&Edit", std::move(items));
}

MenuItem createPopup() {
    std::vector items{
        item("&New Page", command::newPage),
        MenuItem::separator(),
        item("Pop &Up Note", command::popupNoteTool),
        item("&Red Pen", command::redPenTool),
        item("&Static Text", command::textTool),
        item("&Picture", command::pictureTool),
        MenuItem::separator(),
        item("Rec&tangle", command::rectangleTool),
        item("&Ellipse", command::ellipseTool),
        item("L&ine", command::lineTool),
    };
    return MenuItem::submenu("&Create", std::move(items));
}

MenuItem viewPopup() {
    std::vector items{
        item("&Zoom In", command::zoomIn),
        item("Zoom &Out", command::zoomOut),
        item("Actual &Size", command::actualSize),
        item("&Fit Form to Window", command::fitToWindow),
    };
    return MenuItem::submenu("&View", std::move(items));
}

MenuItem formPopup() {
    std::vector items{
        item("Edit &Route...", command::editRoute),
        item("Send to &Next Stop", command::sendToNextStop),
        item("Return to &Prior Stop...", command::returnToPriorStop),
        MenuItem::separator(),
        item("&Show Verified Signatures...", command::verifiedSignatures),
    };
    return MenuItem::submenu("F&orm", std::move(items));
}

MenuItem pagePopup() {
    std::vector items{
        item("&Next Page", command::nextPage),
        item("&Previous Page", command::previousPage),
        MenuItem::submenu("&Go To Page", {item("Page Numbers", command::firstGoToPage)}),
        MenuItem::separator(),
        item("&Delete Page", command::deletePage),
    };
    return MenuItem::submenu("&Page", std::move(items));
}

MenuItem windowPopup() {
    std::vector items{
        item("&Tile", command::tile),
        item("&Cascade", command::cascade),
        item("C&lose All", command::closeAll),
    };
    MenuItem entry = MenuItem::submenu("&Window", std::move(items));
    entry.popup->listsWindows = true;
    return entry;
}

MenuItem helpPopup() {
    std::vector items{
        item("&Contents", command::helpContents),
        item("&Search...", command::helpSearch),
        item("&Using Help", command::usingHelp),
        item("&How Do I?", command::howDoI),
        MenuItem::separator(),
        item("&About VireoForms...", command::about),
    };
    return MenuItem::submenu("&Help", std::move(items));
}

std::shared_ptr<Menu> menuOf(std::vector<MenuItem> items) {
    return std::make_shared<Menu>(Menu{std::move(items)});
}

platform::KeyEvent control(Key key) {
    return {.key = key, .control = true};
}

platform::KeyEvent control(char letter) {
    return control(platform::keyOf(letter));
}

platform::KeyEvent shift(Key key) {
    return {.key = key, .shift = true};
}

}  // namespace

std::shared_ptr<Menu> makeInitialMenu() {
    return menuOf({initialFilePopup(), helpPopup()});
}

std::shared_ptr<Menu> makeExecutionMenu() {
    return menuOf(
        {filePopup(), editPopup(), createPopup(), viewPopup(), formPopup(), pagePopup(), windowPopup(), helpPopup()});
}

std::shared_ptr<Menu> makeObjectMenu(bool field) {
    auto menu = menuOf({item("&Properties...", command::properties)});
    if (field) menu->items.push_back(item("&Query...", command::query));
    return menu;
}

Menu makeQuickMenu(QuickMenu kind) {
    Menu menu{{
        item("Properties...", command::properties),
        MenuItem::separator(),
        item("Cut", command::cut),
        item("Copy", command::copy),
        item("Clear", command::clear),
    }};
    if (kind != QuickMenu::object) menu.items.push_back(item("Paste", command::paste));
    if (kind == QuickMenu::fieldEdit) {
        menu.items.insert(menu.items.end(), {MenuItem::separator(), item("&Query...", command::query)});
    }
    return menu;
}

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
