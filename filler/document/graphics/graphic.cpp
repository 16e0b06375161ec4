/*
 * Gives all graphics their shared behaviour: creation and copying, the way to their surroundings,
 * moving, and the defaults that classes with more to do override. Page, section, field and table
 * are found by climbing the `superior` chain, and form and form window are then reached through
 * the page. A graphic that is not yet on a page therefore has neither. New graphics take their id
 * and colours from the active form window, while copies take their look from the original.
 */
#include "filler/document/graphics/graphic.h"

#include "fcore/object/core/scoped.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/scripting.h"
#include "filler/document/tables/table.h"

namespace vireo {

platform::PenStyle _DEFAULTPENSTYLE = platform::PenStyle::solid;
uint16_t _DEFAULTFILLPATTERN = 0;

namespace {

/// The object itself or the nearest around it that has one of the type ids.
template <class T, class... Ids>
T* enclosing(const Superior* object, Ids... ids) {
    // The climb begins with the object passed in, so a caller that wants only what lies around it
    // passes its `superior`.
    for (; object; object = object->superior) {
        const TypeId id = object->typeId();
        // The cast is unchecked and relies on the ids: each id passed must belong to a class that
        // is `T` or derives from it.
        if (((id == ids) || ...)) return static_cast<T*>(const_cast<Superior*>(object));
    }
    return nullptr;
}

/// The field that the graphic is, or lies in, if that takes its size from its contents.
FORMFIELD* shrinkWrappingField(const GRAPHIC& graphic) {
    FORMFIELD* field = graphic.GETFIELD();
    return field && field->SHRINKWRAPP() ? field : nullptr;
}

}  // namespace

// When a registered form is copied or a file is loaded, the members keep their initial values. A
// comment page made during loading gets the default thickness and a black pen, but no id here.
// Otherwise the defaults apply, and without an active form window the id stays 0 and both colours
// stay `noColor`.
GRAPHIC::GRAPHIC() {
    if (_COPYINGREGISTEREDFORMP || (_LOADINGFILE && !_MAKINGCOMMENTPAGE)) return;
    thickness = _DEFAULTTHICKNESS;
    if (_LOADINGFILE) {
        penColor = platform::color::black;
        return;
    }
    penStyle = _DEFAULTPENSTYLE;
    fillPattern = _DEFAULTFILLPATTERN;
    if (FormView* view = activeFormView()) {
        objectId = view->form.nextObjectId();
        penColor = view->penColor;
        fillColor = view->fillColor;
    }
}

GRAPHIC::GRAPHIC(const GRAPHIC& other)
    : X_Y_LOCATION(other),
      penColor(other.penColor),
      fillColor(other.fillColor),
      fillPattern(other.fillPattern),
      thickness(other.thickness),
      penStyle(other.penStyle),
      doubleLine(other.doubleLine),
      visibility(other.visibility) {
    // Copying a whole form keeps the ids, so they stay as distinct as they were. Any other copy
    // joins a form that may still hold the original and needs a new number; without a current form
    // it stays 0.
    if (_COPYINGREGISTEREDFORMP) {
        objectId = other.objectId;
    } else if (Form* form = currentForm()) {
        objectId = form->nextObjectId();
    }
}

GRAPHIC::~GRAPHIC() {
    forgetGraphic(*this);
    withdrawFromScripts(*this);
}

Owned<GRAPHIC> GRAPHIC::copyInPlace(const GRAPHIC* part, Superior& newSuperior) {
    const Scoped noDeltaX(_COPYDELTAX, 0);
    const Scoped noDeltaY(_COPYDELTAY, 0);
    Owned<GRAPHIC> copied = copy(part);
    if (copied) copied->superior = &newSuperior;
    return copied;
}

bool GRAPHIC::cutableP() const {
    return typeId() != type::tableField && typeId() != type::section;
}

void GRAPHIC::deselectObject() {
    if (!selectedP()) return;
    // The focus ring of a field's current item shows only while the field is selected.
    if (const auto* field = as<FORMFIELD>(this); field && field->currentItem) field->currentItem->REPAINT();
    X_Y_LOCATION::deselectObject();
}

std::string GRAPHIC::GETSCRIPTNAME() const {
    return getTypeName() + std::to_string(objectId);
}

PAGE* GRAPHIC::GETPAGE() const {
    // The search starts at the superior, so a page is not its own page.
    return enclosing<PAGE>(superior, type::page);
}

SECTION* GRAPHIC::GETSECTION() const {
    return enclosing<SECTION>(this, type::section);
}

FORMFIELD* GRAPHIC::GETFIELD() const {
    return enclosing<FORMFIELD>(this, type::formField, type::tableField);
}

TABLE* GRAPHIC::GETTABLE() const {
    return enclosing<TABLE>(this, type::table);
}

Form* GRAPHIC::GETFORM() const {
    const PAGE* page = GETPAGE();
    return page ? page->form : nullptr;
}

FormView* GRAPHIC::GETFORMSTATE() const {
    const Form* form = GETFORM();
    return form ? form->formState : nullptr;
}

bool GRAPHIC::annotationP() const {
    const SECTION* section = GETSECTION();
    return section && section->ANNOTATIONSECTIONP();
}

void GRAPHIC::CONVERTFORMCOORDS(float factor) {
    X_Y_LOCATION::CONVERTFORMCOORDS(factor);
    thickness = static_cast<uint16_t>(makeCoord(thickness * static_cast<double>(factor)));
}

// Repaints a field around the move only if the graphic is part of a selection item. The field's
// boundary is recalculated after the move, because it follows from where the contents now lie.
void GRAPHIC::MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) {
    FORMFIELD* field = GETFIELD();
    // A field that follows its contents lets them pass its corner, and then moves the corner.
    FORMFIELD* wrapping = shrinkWrappingField(*this);
    auto* item = as<SELECTIONITEM>(superior);

    if (item && field) field->REPAINT();
    X_Y_LOCATION::MOVEOBJECT(dx, dy, coerce, clamp && !wrapping);
    // Placing something by hand ends automatic sizing. For a part of a selection item even a move
    // by 0 does so; for a graphic directly in the field only a real move does.
    if (field && (item || (superior == field && (dx != 0 || dy != 0)))) field->autoSize = false;
    // Moving the mark takes its name along. The name is itself a text, and moving that leaves the
    // mark where it is.
    if (item && typeId() != type::text) item->MOVENAME(dx, dy, coerce);
    if (wrapping) wrapping->RECALCULATEBOUNDARY(true);
    if (item && field) field->REPAINT();
    if (superior) superior->updateSize(false);
    UPDATETEXTSIZE(true);
}

void GRAPHIC::FINDMAXMOVE(Coord& left, Coord& up) const {
    X_Y_LOCATION::FINDMAXMOVE(left, up);
    if (const FORMFIELD* field = shrinkWrappingField(*this); field && field != this) {
        // Contents may pass the field's corner, so the field's own offset is added to the room. If
        // the base finds 30 to the left and the field has `x` 200, the contents may go 230. The
        // field itself keeps the limits of the base.
        left += field->x;
        up += field->y;
    }
}

SHAPEHANDLE GRAPHIC::FINDHANDLE(Coord px, Coord py, Region& region) const {
    // The region has to be set before the search, which uses it as the box, and it goes back to
    // the caller even if no handle is hit.
    region = getRegion(true);
    return findBoxHandle(region, px, py);
}

SECTION* GRAPHIC::FINDNEWPARENT(SECTION* /*section*/, Coord /*px*/, Coord /*py*/) {
    // The section and the point do not matter here: the current page chooses, and without a window
    // or page the answer is null.
    return _STATE && _STATE->currentPage ? &_STATE->currentPage->GETSECTIONFORNEWGRAPHIC() : nullptr;
}

void GRAPHIC::UPDATEFIELDINTERNALSIZE() {
    // The cast below depends on this check, which also leaves out table cells.
    if (typeId() != type::formField) return;
    // The first repaint covers the old extent and the second the new one, since the layout may
    // change the size.
    REPAINT();
    static_cast<FORMFIELD*>(this)->UPDATEINTERNALSIZE();
    REPAINT();
}

bool GRAPHIC::FINISHEDIT(Ref<MultiParagraph> /*newText*/) {
    ERRORMESSAGE(Msg::missingVirtualFunction);
    return true;
}

bool GRAPHIC::HANDLEPOSTEDIT(bool /*cancelled*/, bool /*isNew*/) {
    ERRORMESSAGE(Msg::missingVirtualFunction);
    return true;
}

void GRAPHIC::VERIFYCORRECTPAGE(const FormView* view) const {
    PAGE* page = GETPAGE();
    if (!view || view->viewType() != ViewType::formLayout || !page || page == view->currentPage) return;
    // The page may belong to a form other than the one in the window, and then the window is left
    // as it is.
    if (page->form == &view->form) view->form.SETCURRENT(page);
}

GRAPHIC* GRAPHIC::FINDGRAPHIC(const GraphicPredicate& predicate) {
    // Nothing lies inside a plain graphic, so `goOn` and `skipInner` both come to null here.
    return predicate(*this) == FINDGRAPHICRESULT::found ? this : nullptr;
}

std::optional<Region> GETGROUPREGION(const std::vector<GRAPHIC*>& graphics) {
    std::optional<Region> group;
    for (const GRAPHIC* graphic : graphics) {
        const Region region = graphic->getRegion(true);
        // The first region starts the group instead of being united with an empty box, which would
        // pull the result towards the origin. Boxes {20, 5, 30, 40} and {50, 10, 60, 20} give {20,
        // 5, 60, 40}.
        group = group ? group->united(region) : region;
    }
    return group;
}

void SETUPGRAPHICMENUS(const GRAPHIC* graphic) {
    const auto* section = as<SECTION>(graphic);
    ENABLEMENU(command::sectionProperties, section && section->sectionType == SECTIONTYPE::withProperties);
}

void EDITPROPERTIES() {
    if (!_STATE) return;
    const std::vector<GRAPHIC*> selected = _STATE->selectedGraphics();
    // The first selected graphic opens the dialog and gets the others as a list, which is empty
    // when only one is selected.
    if (!selected.empty()) selected.front()->EDITPROPERTIES({selected.begin() + 1, selected.end()});
}

}  // namespace vireo
