// Every class's rule for what a click or a rubber band selects.

#include "filler/document/graphics/hit_testing.h"

#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/form_view.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"
#include "filler/document/tables/table_parts.h"

namespace vireo {

bool _FIELDBEFOREINTERNALSFORSELECT = true;

namespace {

void push(Hits& found, GRAPHIC& graphic) {
    // Each find goes in front of the earlier ones, so the order of the tests in this file decides
    // precedence: what is tested last wins.
    found.insert(found.begin(), &graphic);
}

bool touches(const GRAPHIC& graphic, const PointHit& hit) {
    return graphic.insideP(hit.x, hit.y);
}

bool touches(const GRAPHIC& graphic, const AreaHit& hit) {
    return graphic.insideP(hit.area);
}

template <class List, class Hit>
void testEach(const List& graphics, const Hit& hit, Hits& found) {
    for (const auto& graphic : graphics) graphic->findGraphicForSelect(hit, found);
}

// In a template every graphic may be found. In a filled form only annotations and action buttons
// pass, whatever else the point or area touches.
template <class Hit>
void testGraphic(GRAPHIC& graphic, const Hit& hit, Hits& found) {
    const bool selectable = !hit.filled || hit.inExecution || graphic.typeId() == type::actionButton;
    if (selectable && touches(graphic, hit)) push(found, graphic);
}

/// The field's text area, check box or radio button, if it has exactly one of them.
GRAPHIC* onlyInputItem(const FORMFIELD& field) {
    GRAPHIC* only = nullptr;
    for (const Owned<GRAPHIC>& graphic : field.graphics) {
        const auto* area = as<INPUTFIELD>(graphic.get());
        // An input field counts unless it is a list; any other graphic counts only if it is a
        // selection item.
        if (area ? area->listP() : !selectionItemP(graphic.get())) continue;
        // A second candidate makes the choice ambiguous, so the caller has to test the graphics
        // one by one.
        if (only) return nullptr;
        only = graphic.get();
    }
    return only;
}

// Touching the field anywhere is enough to find its only input item, even beside the item itself.
// With none or several, each graphic in the field must be touched on its own. The title is not
// tested here.
template <class Hit>
void testFilledField(const FORMFIELD& field, const Hit& hit, Hits& found) {
    if (!field.visibility || !touches(field, hit)) return;
    if (GRAPHIC* item = onlyInputItem(field)) return push(found, *item);
    testEach(field.graphics, hit, found);
}

/// A row or a column is found only for the quick menu of one that is selected already.
void testTablePart(GRAPHIC& part, const PointHit& hit, Hits& found) {
    if (!hit.filled && hit.rightButton && part.selectedP()) testGraphic(part, hit, found);
}

// While a text is being edited the active editor decides, since it knows the area it occupies;
// otherwise the text answers for the current surface. Without a _STATE there is no surface to ask
// about, and the plain outline has to do.
bool clickEdits(const TEXT& text, Coord x, Coord y) {
    if (!_STATE) return text.insideP(x, y);
    return text.inEditP() ? _STATE->activeEditor->insideP(x, y) : text.INSIDEPFOREDIT(_STATE->surface, x, y);
}

}  // namespace

void PAGE::findGraphicForSelect(Hits& found, Coord x, Coord y, bool rightButton) {
    PointHit hit{.x = x, .y = y, .filled = form && form->filledForm, .inExecution = true, .rightButton = rightButton};
    // Annotations are tested before the template's section, so an input item or button under the
    // same point ends up ahead of them in the list. The flag must be cleared in between, or every
    // plain graphic of the template would pass testGraphic.
    if (hit.filled && executionSection) executionSection->findGraphicForSelect(hit, found);
    hit.inExecution = false;
    if (SECTION* section = CONVERTTOSECTION(hit.y)) section->findGraphicForSelect(hit, found);
}

void PAGE::findGraphicForSelect(Hits& found, const Region& area) {
    // A rubber band finds annotations only: in a template, or on a page without an execution
    // section, the list stays as it was.
    if (!form || !form->filledForm || !executionSection) return;
    executionSection->findGraphicForSelect(AreaHit{.area = area, .filled = true, .inExecution = true}, found);
}

void PAGE::FINDGRAPHICFOREDIT(SECTION* section, Hits& found, Coord x, Coord y) {
    // In a filled form the section handed in is replaced, so that text editing reaches the
    // annotations and not the template.
    if (form && form->filledForm && executionSection) section = executionSection.get();
    if (section) section->FINDGRAPHIC(FINDGRAPHICFOREDITPRED(found, x, y));
}

// The predicate holds a reference to the list, which must therefore outlive it. It answers goOn
// even after a hit, so overlapping texts are all collected, the last one visited in front.
GraphicPredicate FINDGRAPHICFOREDITPRED(Hits& found, Coord px, Coord py) {
    return [&found, px, py](GRAPHIC& graphic) {
        if (const auto* text = as<TEXT>(&graphic); text && clickEdits(*text, px, py)) push(found, graphic);
        return FINDGRAPHICRESULT::goOn;
    };
}

void GRAPHIC::findGraphicForSelect(const PointHit& hit, Hits& found) {
    testGraphic(*this, hit, found);
}

void GRAPHIC::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    testGraphic(*this, hit, found);
}

void SECTION::findGraphicForSelect(const PointHit& hit, Hits& found) {
    testEach(graphics, hit, found);
}

void SECTION::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    testEach(graphics, hit, found);
}

void FORMFIELD::findGraphicForSelect(const PointHit& hit, Hits& found) {
    if (hit.filled) return testFilledField(*this, hit, found);
    // Tested first, the field ends up behind its title and contents; tested last, it comes ahead
    // of them. Exactly one of the two tests runs, so the field is not listed twice.
    if (!_FIELDBEFOREINTERNALSFORSELECT) testGraphic(*this, hit, found);
    if (title) title->findGraphicForSelect(hit, found);
    testEach(graphics, hit, found);
    if (_FIELDBEFOREINTERNALSFORSELECT) testGraphic(*this, hit, found);
}

void FORMFIELD::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    // No check of the filled flag is needed, because the page makes area hits for filled forms
    // only.
    testFilledField(*this, hit, found);
}

void SELECTIONITEM::findGraphicForSelect(const PointHit& hit, Hits& found) {
    // In a filled form the item is found as a whole, and without testGraphic, which would turn it
    // away outside the annotations. In a template only its name and its mark can be found, not the
    // item itself.
    if (hit.filled) {
        if (touches(*this, hit)) push(found, *this);
        return;
    }
    if (nameText) nameText->findGraphicForSelect(hit, found);
    if (mark) mark->findGraphicForSelect(hit, found);
}

void SELECTIONITEM::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    if (hit.filled && touches(*this, hit)) push(found, *this);
}

// As later finds come first, a selected table stands ahead of the fields, a field ahead of its
// row, and rows ahead of columns. The table itself is offered only in a template and only when it
// is selected already.
void TABLE::findGraphicForSelect(const PointHit& hit, Hits& found) {
    testEach(columns, hit, found);
    testEach(rows, hit, found);
    if (!hit.filled && selectedP()) testGraphic(*this, hit, found);
}

void TABLE::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    testEach(rows, hit, found);
}

void TABLECOLUMN::findGraphicForSelect(const PointHit& hit, Hits& found) {
    testTablePart(*this, hit, found);
}

// A rubber band reaches the fields through the rows; testing columns as well would add nothing to
// select.
void TABLECOLUMN::findGraphicForSelect(const AreaHit& /*hit*/, Hits& /*found*/) {}

void TABLEROW::findGraphicForSelect(const PointHit& hit, Hits& found) {
    testTablePart(*this, hit, found);
    testEach(fields, hit, found);
}

void TABLEROW::findGraphicForSelect(const AreaHit& hit, Hits& found) {
    testEach(fields, hit, found);
}

}  // namespace vireo
