/*
 * Keeps the menu bar of a view in step with its selection, edit and page. INSTALLMENUITEMS picks
 * the bar on first use and puts it into the frame. The pop-up of the selected object and the list
 * of pages are rebuilt inside that bar when they change, while checks and enabled states are
 * worked out only when a pop-up opens. objectMenuPosition tells where the object's pop-up belongs
 * and objectMenuShown what stands there now, so both have to follow each change to the front of
 * the bar.
 */
#include <algorithm>

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/menus.h"
#include "filler/connect/database/database_commands.h"
#include "filler/connect/routing/route_commands.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/tool.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/menus/standard_menus.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/pages.h"

namespace vireo {
namespace {

using platform::MenuItem;

/// Takes the entry that only keeps the place of the selected object's pop-up out of a bar, and gives that place.
std::optional<size_t> takeObjectMenuPlace(platform::Menu& bar) {
    const auto place = std::find_if(bar.items.begin(), bar.items.end(), [](const MenuItem& item) {
        return item.popup && NoAmpStrcmp(item.text, objectMenuPlaceholder) == 0;
    });
    // Without a placeholder there is no position, and SETTHEXXXMENU then leaves the bar as it is.
    if (place == bar.items.end()) return std::nullopt;
    // Taken before the erase, which makes place invalid. For a placeholder that is third in the
    // bar this is 2, and a pop-up inserted at 2 later stands third again.
    const size_t position = place - bar.items.begin();
    bar.items.erase(place);
    return position;
}

// The drawing tools share the mode makeObject, so the kind is needed to tell them apart.
bool makingP(TYPEMAKING kind) {
    return _MOUSEMODE == MouseMode::makeObject && _CURRENTTYPEMAKING == kind;
}

bool hasRouteP(const Form& form) {
    return form.formRoute || form.route;
}

// False when there is no graphic, when it has no field, and when the field's list is missing or
// empty.
bool hasListP(const GRAPHIC* graphic) {
    const FORMFIELD* field = graphic ? graphic->GETFIELD() : nullptr;
    return field && field->sourceValues && !field->sourceValues->empty();
}

}  // namespace

void FormState::INSTALLMENUITEMS() {
    // Done once for a view. A second search of the same bar would find no placeholder, as the
    // first has taken it out, and the position would be lost.
    if (!menu) {
        menu = form.ownMenu() ? form.ownMenu() : GETMENU();
        objectMenuPosition = takeObjectMenuPlace(*menu);
    }
    if (theFrame()->menu() != menu) {
        theFrame()->installMenu(menu);
        UPDATENLASTFILES();
    }
    // These run even when the bar was already installed, as the selection or the page may have
    // changed since.
    SETTHEXXXMENU();
    HANDLEUPDATEGOTOPAGEMENU();
}

void FormState::DEINSTALLMENUITEMS() {
    // Another view may have put its own bar into the frame by now, and that one must stay.
    if (theFrame()->menu() == menu) theFrame()->installMenu(nullptr);
}

platform::Menu& FormState::prependPopup(std::string title) {
    // The new pop-up goes to the front and moves the other entries along by one, so a position of
    // 3 becomes 4. Without this, SETTHEXXXMENU would erase or insert one place too early.
    if (objectMenuPosition) ++*objectMenuPosition;
    return *menu->items.insert(menu->items.begin(), MenuItem::submenu(std::move(title), {}))->popup;
}

// Names the pop-up for the object in edit or, with no edit, for the first selected object. An open
// editor decides alone, and the selection is then not looked at. No title means no pop-up.
std::optional<Msg> FormState::objectMenuTitle() const {
    if (!form.filledForm) return std::nullopt;
    // A field on a comment page gets the title for text, which also makes SETTHEXXXMENU pass false
    // to makeObjectMenu.
    const Msg fieldTitle = currentPage && currentPage->commentPage ? Msg::textMenu : Msg::fieldMenu;
    if (activeEditor) {
        return typep(activeEditor->getEditedObject(), type::inputField) ? std::optional(fieldTitle) : std::nullopt;
    }
    GRAPHIC* selected = firstSelected();
    switch (typeOf(selected)) {
    case type::formField:
        return as<FORMFIELD>(selected)->fieldType == FIELDTYPE::input ? std::optional(fieldTitle) : std::nullopt;
    case type::text: return Msg::textMenu;
    case type::line: return Msg::lineMenu;
    case type::bitmapGraphic: return Msg::pictureMenu;
    case type::ellipse: return Msg::ellipseMenu;
    case type::rect: return Msg::rectangleMenu;
    case type::curve: return Msg::redPenMenu;
    default: return std::nullopt;
    }
}

void FormState::SETTHEXXXMENU() {
    const std::optional<Msg> title = objectMenuTitle();
    // The title stands for the whole pop-up. The same title, or none both times, means that there
    // is nothing to rebuild.
    if (!objectMenuPosition || title == objectMenuShown) return;

    auto place = menu->items.begin() + static_cast<ptrdiff_t>(*objectMenuPosition);
    // erase returns the place of the entry that followed, which is just where a new pop-up
    // belongs. Going from a line to no selection, only the erase happens.
    if (objectMenuShown) place = menu->items.erase(place);
    if (title) menu->items.insert(place, makeObjectMenu(NEWRCSTRING(*title), *title == Msg::fieldMenu));
    objectMenuShown = title;
    // The same bar is installed again so that the frame takes up the change. While another bar is
    // in the frame, this one is only altered in memory.
    if (theFrame()->menu() == menu) theFrame()->installMenu(menu);
}

void FormState::HANDLEUPDATEGOTOPAGEMENU() {
    // The entry with the first page id marks where the list stands. The rebuilt list begins with
    // that id again, so the next update can find it.
    const std::optional<MenuPosition> place = menu ? FindMenuItemPosbyID(*menu, command::firstGoToPage) : std::nullopt;
    if (!place || !currentPage) return;

    auto& items = place->menu->items;
    std::erase_if(items, [](const MenuItem& item) {
        return item.command == command::goToOtherPage ||
               (item.command >= command::firstGoToPage && item.command < command::lastGoToPage);
    });

    const int total = form.GETTOTALPAGES();
    const int first = firstListedPage(currentPage->pageNumber, total);
    std::vector<MenuItem> entries;
    for (int i = 0; i < std::min(total, mostListedPages); ++i) {
        // Label and id count differently: with first at 11, the entry for i = 2 reads 13 but
        // carries firstGoToPage + 2. runRangeCommand reverses this.
        entries.push_back(commandItem(std::to_string(first + i), command::firstGoToPage + i));
        entries.back().checked = first + i == currentPage->pageNumber;
    }
    if (total > mostListedPages)
        entries.push_back(commandItem(NEWRCSTRING(Msg::otherPageItem), command::goToOtherPage));
    // The index dates from before the erase, so it is capped at what is left: an index of 5 with 3
    // items remaining inserts at the end.
    items.insert(items.begin() + static_cast<ptrdiff_t>(std::min(place->index, items.size())), entries.begin(),
                 entries.end());
}

void FormState::HANDLEWMINITMENUPOPUP(platform::Menu& popup) {
    for (MenuItem& item : popup.items) {
        if (item.isSeparator() || item.popup) continue;
        // Until something is typed, Undo takes back the form's last step and not the editor's.
        const bool formsUndo = item.command == command::undo && activeEditor && !activeEditor->changedP();
        // The editor is asked first, so that while typing, a command such as copy follows the text
        // and not the selected objects. When it returns false, the form's own rules apply.
        if (activeEditor && !formsUndo && activeEditor->setStateOfMenuItem(popup, item.command, false)) continue;
        setStateOfMenuItem(item);
    }
}

void FormState::setStateOfMenuItem(MenuItem& item) {
    const int page = Form::GETCURRENTPAGENUMBER(currentPage);
    switch (item.command) {
    // Goes by what can really be cut, so a selection of nothing but fixed objects leaves these
    // disabled.
    case command::cut:
    case command::copy:
    case command::clear: item.enabled = !GETOBJECTSTOCUT().empty(); break;
    case command::paste: item.enabled = objectsToPasteP(); break;
    // Pending changes are not yet a step in undoList but can already be taken back.
    case command::undo: item.enabled = !form.undoList.empty() || !form.pendingChanges.empty(); break;
    case command::bringToFront:
    case command::sendToBack: item.enabled = selection.size() == 1; break;
    case command::group: item.enabled = !selection.empty(); break;
    // Also enabled with nothing selected, unlike the two commands for front and back.
    case command::singleObjectChoice: item.enabled = selection.size() < 2; break;
    case command::fieldList: item.enabled = hasListP(firstSelected()); break;

    case command::textTool: item.checked = _MOUSEMODE == MouseMode::editText; break;
    case command::pictureTool: item.checked = _MOUSEMODE == MouseMode::placeBitmap; break;
    case command::redPenTool: item.checked = _MOUSEMODE == MouseMode::curve; break;
    case command::popupNoteTool: item.checked = _MOUSEMODE == MouseMode::placePopupNote; break;
    case command::rectangleTool: item.checked = makingP(TYPEMAKING::rectangle); break;
    case command::lineTool: item.checked = makingP(TYPEMAKING::line); break;
    case command::ellipseTool: item.checked = makingP(TYPEMAKING::ellipse); break;

    case command::formView: item.checked = true; break;
    case command::fitToWindow:
        item.checked = fittedScale == surface.zoom || getZoomValues()->fit == surface.zoom;
        break;
    case command::actualSize: item.checked = surface.zoom == 1; break;
    case command::zoomIn: item.enabled = surface.zoom < largestZoom; break;
    case command::zoomOut: item.enabled = surface.zoom > smallestZoom; break;
    case command::nextPage: item.enabled = page < form.GETTOTALPAGES(); break;
    case command::previousPage: item.enabled = page > 1; break;
    case command::deletePage: item.enabled = currentPage && currentPage->commentPage; break;

    case command::query: item.enabled = canQueryP(form); break;
    case command::nextRecord:
    case command::previousRecord: item.enabled = form.queryResults != nullptr; break;
    case command::editRoute: item.text = LOADRCSTRING(hasRouteP(form) ? Msg::editRouteItem : Msg::sendRouteItem); break;
    case command::sendToNextStop:
        item.enabled = hasRouteP(form);
        // Relies on enabled from the line before. The title for finishing needs a route with no
        // stop to follow; without a route the ordinary title stays.
        item.text = LOADRCSTRING(item.enabled && !nextStopFollowsP(form) ? Msg::finishRouteItem : Msg::nextStopItem);
        break;
    // Stops count from 0, and the first has none before it.
    case command::returnToPriorStop: item.enabled = hasRouteP(form) && form.routeStop > 0; break;
    case command::verifiedSignatures: item.enabled = !form.signatures.empty(); break;
    default: STATE::setStateOfMenuItem(item); break;
    }
}

}  // namespace vireo
