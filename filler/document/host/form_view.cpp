/*
 * Ties a shown form to its current page, its selection and its undo steps. Views refer to graphics
 * by plain pointers, so each view enters itself in a common list when constructed and leaves it
 * when destroyed. A graphic being destroyed calls `forgetGraphic`, which goes through that list to
 * clear each view's pointers and then deals with the pending moves and the drag. The current view
 * is reached through `_STATE`, which may be null.
 */
#include "filler/document/host/form_view.h"

#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/undo.h"

namespace vireo {

FormView* _STATE = nullptr;

namespace {

/// How many undo steps a form keeps.
constexpr size_t _MAXUNDONUMBER = 1;

std::vector<FormView*> allViews;

}  // namespace

FormView::FormView(Form& form)
    : form(form), font(form.GETSTYLE(LOADRCSTRING(Msg::fieldValueStyle))), fillColor(noColor) {
    surface.coordinateSystem = form.measurement;
    allViews.push_back(this);
}

FormView::~FormView() {
    std::erase(allViews, this);
    // Another view may have taken over either pointer by now, so each is cleared only while it
    // still names this one.
    if (_STATE == this) _STATE = nullptr;
    if (form.formState == this) form.formState = nullptr;
}

Point FormView::GETFORMOFFSET() const {
    return currentPage ? currentPage->GETFORMOFFSET() : Point{};
}

void FormView::INVALIDATE(const Region& region) {
    // The offset is set anew each time, since the current page may have changed.
    const Point offset = GETFORMOFFSET();
    surface.pageOffset = offset;
    surface.invalidate(region);
}

std::vector<GRAPHIC*> FormView::selectedGraphics() const {
    std::vector<GRAPHIC*> graphics;
    for (SelectableObject* object : selection) {
        if (auto* graphic = as<GRAPHIC>(object)) graphics.push_back(graphic);
    }
    return graphics;
}

GRAPHIC* FormView::firstSelected() const {
    return selection.empty() ? nullptr : as<GRAPHIC>(selection.front());
}

// With a limit of one, a new step pushes out the one before it.
void FormView::addUndoVirtual(Owned<UNDOITEM> item) {
    form.undoList.push_back(std::move(item));
    while (form.undoList.size() > _MAXUNDONUMBER) form.undoList.erase(form.undoList.begin());
    ENABLEMENU(command::undo);
}

Region FormView::getRegion(bool forScrolling) {
    Region region = form.getRegion();
    if (forScrolling && currentPage) {
        // With an offset of 50 and tables ending at 1200, the bottom is at least 1250.
        region.bottom = std::max(region.bottom, GETFORMOFFSET().y + currentPage->bottomOfTables());
    }
    return region;
}

// Compares addresses only, as the graphic may already be partly destroyed.
void FormView::forget(const GRAPHIC& graphic) {
    std::erase(selection, &graphic);
    std::erase(lastSelected, &graphic);
}

FormView* activeFormView() {
    return _STATE && _STATE->viewType() == ViewType::formLayout ? _STATE : nullptr;
}

void modifyActiveForm() {
    if (_STATE) _STATE->modify();
}

void forgetGraphic(const GRAPHIC& graphic) {
    for (FormView* view : allViews) view->forget(graphic);
    std::erase_if(_MOVEITEMS, [&](const UNDOMOVEITEM& item) { return item.graphic == &graphic; });
    forgetDragIn(graphic);
}

}  // namespace vireo
