/*
 * Keeps the selection of a view in agreement with the handles, menus and status line that show it.
 * The functions that change the selection invalidate the handles where needed and then call
 * SETTHEXXXMENU, so that the menu bar follows. Handles concern only objects on the current page,
 * though the selection itself may hold others.
 */
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/window/form_state.h"

namespace vireo {

void FormState::repaintHandles(const SelectableObject& object) {
    const auto* graphic = as<GRAPHIC>(&object);
    if (!graphic || graphic->GETPAGE() != currentPage) return;
    // The highlight reaches beyond the region of the object, so the area is widened by twice its
    // thickness: 6 for a thickness of 3.
    if (graphic->annotationP()) return INVALIDATE(graphic->getRegion(false).widened(2 * _HIGHLIGHTBOXTHICKNESS));
    invalidateEntryFrame(*graphic);
}

void FormState::HIGHLIGHTSELECT() {
    const Point offset = GETFORMOFFSET();
    for (GRAPHIC* graphic : selectedGraphics()) {
        // A section can be selected but gets no highlight here.
        if (!typep(graphic, type::section) && graphic->GETPAGE() == currentPage) {
            graphic->MAYBEHIGHLIGHT(surface, offset.x, offset.y);
        }
    }
}

void FormState::SELECTOBJECT(bool add, SelectableObject& object, bool highlight) {
    // A section is not selected together with other objects. If the new object or the first
    // selected one is a section, add is overruled: adding a line to a selected section leaves just
    // the line.
    const bool withSection = typep(&object, type::section) || typep(firstSelected(), type::section);
    selectObject(add && !withSection, object);
    if (highlight) repaintHandles(object);
    SETTHEXXXMENU();
}

void FormState::selectObjectSetStatus(SelectableObject& object, bool add) {
    if (const auto* graphic = as<GRAPHIC>(&object)) graphic->VERIFYCORRECTPAGE(this);
    SELECTOBJECT(add, object, true);
    showStatusOf(Msg::selected, object);
}

void FormState::deselectObject(SelectableObject& object) {
    STATE::deselectObject(object);
    repaintHandles(object);
    SETTHEXXXMENU();
}

void FormState::clearSelectedObjects() {
    // Must come before the list is emptied, or there would be nothing left to tell which handles
    // to erase.
    for (const SelectableObject* object : selection) repaintHandles(*object);
    STATE::clearSelectedObjects();
    SETTHEXXXMENU();
    SETUPGRAPHICMENUS(nullptr);
    // With nothing selected, the menus show the view's own font and justification.
    SETUPFONTMENU(&font);
    SETJUSTIFICATIONMENU(justification);
}

void FormState::resetSelectedObjects(const std::vector<SelectableObject*>& objects) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the caller's list may be the selection itself
    const std::vector<SelectableObject*> chosen = objects;
    clearSelectedObjects();
    for (SelectableObject* object : chosen) SELECTOBJECT(true, *object, true);
    SETUPGRAPHICMENUS(firstSelected());
}

void FormState::SETSELECTEDFONT() {
    UPDATEROTATIONMENU(0, false);
    for (const SelectableObject* object : selection) {
        // The first text in the selection decides, and other objects before it are passed over.
        // Without a text, the view's own font is shown.
        if (const auto* text = as<TEXT>(object)) return text->SETSELECTEDFONT();
    }
    SETUPFONTMENU(&font);
}

void FormState::showSelectionStatus() {
    if (selection.empty()) {
        SETSTATUSSTRING("");
    } else {
        showStatusOf(Msg::selected, *selection.front());
    }
}

std::vector<GRAPHIC*> FormState::GETOBJECTSTOCUT() const {
    std::vector<GRAPHIC*> objects;
    if (!currentPage || !currentPage->executionSection) return objects;
    // Walks the section and not the selection, so the result is in the order of the section,
    // whatever the order of choosing.
    for (const auto& graphic : currentPage->executionSection->graphics) {
        if (graphic->selectedP() && graphic->cutableP() && !fillInObjectP(*graphic)) objects.push_back(graphic.get());
    }
    return objects;
}

}  // namespace vireo
