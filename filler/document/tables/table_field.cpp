/*
 * Lets a form field act as a cell that takes its place, size and name from the row and the column
 * it points to. Methods that need the table ask table() first, and without both pointers they do
 * nothing or fall back on FORMFIELD. Entry goes through CHECKNEWROW, which may grow the table, and
 * a change goes through CHECKTOTAL to the row and then the column. EDITNEXTITEM moves editing from
 * cell to cell and turns to the page when none is left.
 */
#include "filler/document/tables/table_field.h"

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/form_view.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

using platform::Key;

/// Old records with this flag end in four bytes that mean nothing any more.
constexpr uint32_t oldTrailerFlag = 0x400;

}  // namespace

TABLEFIELD::TABLEFIELD(Superior* owner, FIELDTYPE kind, Coord cellWidth, Coord cellHeight)
    : FORMFIELD(owner, kind, false, 0, 0, cellWidth, cellHeight, FIELDNAMEPLACEMENT::automatic) {
    // Id 0 means none yet; TABLE::FIXUPFIELDIDS gives such cells the form's next ids.
    fieldId = 0;
    penColor = fillColor = noColor;
    thickness = _DEFAULTTHICKNESS;
}

TABLEFIELD::TABLEFIELD(const TABLEFIELD& other)
    : FORMFIELD(other), row(_MAKINGUNDOCOPY ? other.row : nullptr), column(_MAKINGUNDOCOPY ? other.column : nullptr) {}

TABLE* TABLEFIELD::table() const {
    return row && column ? static_cast<TABLE*>(column->superior) : nullptr;
}

std::string TABLEFIELD::GETTABLEFIELDNAME() const {
    if (!table()) return {};
    const std::string prefix = *table()->getScriptName();
    return (prefix.empty() ? prefix : prefix + '_') + column->GETLABEL() + row->GETLABEL();
}

std::string TABLEFIELD::GETGENSYMEDNAME() const {
    return table() ? GETTABLEFIELDNAME() : FORMFIELD::GETGENSYMEDNAME();
}

Region TABLEFIELD::getRegion(bool /*exact*/) const {
    Point corner;
    getTopLeftVirtual(corner.x, corner.y);
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

void TABLEFIELD::getTopLeftVirtual(Coord& left, Coord& top) const {
    if (!table()) return FORMFIELD::getTopLeftVirtual(left, top);
    // The cell's own x and y play no part: a table at x 1000 with the column at 300 puts the cell
    // at 1300.
    left = table()->x + column->x;
    top = table()->y + row->y;
}

void TABLEFIELD::updateSize(bool keepTable) {
    FORMFIELD::updateSize(keepTable);
    if (row && !keepTable) row->updateSize(false);
}

void TABLEFIELD::RECOMPUTESIZE() {
    if (!table()) return;
    width = column->width;
    height = row->height;
    UPDATEINTERNALSIZE();
}

// Only the column's x is added, because dy already includes the row's y.
void TABLEFIELD::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    FORMFIELD::DISPLAY(window, dx + (column ? column->x : 0), dy);
}

void TABLEFIELD::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    FORMFIELD::DISPLAYVALUESONLY(window, dx + (column ? column->x : 0), dy);
}

// Added rows directly follow the template's last data row. With template rows 0 to 2 and added
// rows 3 and 4, a cell in row 4 gets its column's cell in row 2, while a total row at 5 is past
// the range and gets null.
const TABLEFIELD* TABLEFIELD::modelCell() const {
    if (!table()) return nullptr;
    const auto added = table()->addedRows();
    if (added.empty() || row->index < added.front()->index || row->index > added.back()->index) return nullptr;
    return column->cell(added.front()->index - 1);
}

// The reverse of modelCell: in that example only row 2 qualifies, and gets the cells of rows 3 and
// 4. The span looks into the column's own list, so it must not be kept while rows are added.
std::span<TABLEFIELD* const> TABLEFIELD::addedCells() const {
    if (!table()) return {};
    const auto added = table()->addedRows();
    if (added.empty() || added.front()->index != row->index + 1) return {};
    return std::span(column->fields).subspan(row->index + 1, added.size());
}

// Once a row is added, this cell's row is no longer the last data row, so entering it again adds
// nothing.
void TABLEFIELD::CHECKNEWROW() {
    TABLE* grid = table();
    if (!grid || !grid->autoAddRows || row != grid->lastDataRow()) return;
    grid->ADDNEWROW();
    grid->REPAINT();
    if (FormView* view = GETFORMSTATE()) view->refit();
}

void TABLEFIELD::valueReplaced() {
    if (!table()) return;
    row->forgetSumsFrom(column->index);
    column->forgetSumsFrom(row->index);
}

void TABLEFIELD::CHECKTOTAL() {
    if (!table()) return;
    const Scoped noEntry(derivingValues, true);
    const FieldWatch watch(*this);
    if (table()->rowTotals) row->CHECKTOTAL(*this);
    if (watch && table()->columnTotals) column->CHECKTOTAL(*this);
}

// Tab stays within the row and does not wrap to the next one. Up and Down carry their own
// direction and ignore backwards.
TABLEFIELD* TABLEFIELD::neighbour(Key key, bool backwards) const {
    if (!table()) return nullptr;
    switch (key) {
    case Key::tab: return row->cell(column->index + (backwards ? -1 : 1));
    case Key::up: return column->cell(row->index - 1);
    case Key::down: return column->cell(row->index + 1);
    default: return nullptr;
    }
}

/// A plain cell opens at once, without the events and the pick list that a click brings.
void TABLEFIELD::editInPassing() {
    // GETINPUTFIELD can be null for a cell, so the caller must have checked it, as EDITNEXTITEM
    // does.
    INPUTFIELD& area = *GETINPUTFIELD();
    if (area.listP() || SIGNATUREFIELDP() || SIGNATUREPROTECTEDFIELDP()) return EDITVALUE();
    if (Form* form = GETFORM()) form->pendingChanges.discard();
    area.EDITSTRING(0, 0, false, true);
    if (FormView* view = GETFORMSTATE()) view->selectObjectSetStatus(area, false);
}

bool TABLEFIELD::EDITNEXTITEM(Key key, bool backwards) {
    for (TABLEFIELD* next = neighbour(key, backwards); next; next = next->neighbour(key, backwards)) {
        if (next->fieldType == FIELDTYPE::label || !next->GETINPUTFIELD() || !next->EDITABLEFIELDP()) continue;
        next->editInPassing();
        return true;
    }
    // The page's order is followed from this cell, not from the last one tried.
    PAGE* page = GETPAGE();
    return page && EDITNEXTITEMINTERNAL(this, *page, backwards);
}

void TABLEFIELD::readOld(File& file, uint32_t flags) {
    FORMFIELD::readOld(file, flags);
    if (flags & oldTrailerFlag) file.skip(sizeof(uint32_t));
}

}  // namespace vireo
