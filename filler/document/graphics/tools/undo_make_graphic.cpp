/*
 * Removes a graphic that the user made when its step is undone. The step holds only a reference,
 * so the graphic must still exist when `doUndo` runs.
 */
#include "filler/document/graphics/tools/undo_make_graphic.h"

#include <vector>

#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/guide.h"
#include "filler/document/host/form_view.h"

namespace vireo {

bool UNDOMAKEGRAPHIC::doUndo() {
    UNDOITEM::doUndo();
    // The selection may include the graphic that is about to go.
    if (_STATE) _STATE->clearSelectedObjects();
    if (auto* section = as<SECTION>(graphic.superior)) {
        section->REMOVEGRAPHIC(graphic);
    } else if (auto* page = as<PAGE>(graphic.superior)) {
        // Erasing the guide destroys it, so its area is invalidated first.
        graphic.REPAINT();
        std::erase_if(page->guides, [made = &graphic](const Owned<GUIDE>& guide) { return guide.get() == made; });
    }
    return true;
}

void recordMadeGraphic(GRAPHIC& graphic) {
    modifyActiveForm();
    ADDUNDO(makeOwned<UNDOMAKEGRAPHIC>(graphic));
}

}  // namespace vireo
