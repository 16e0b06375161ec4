/*
 * Keeps the cells of a table's rows and columns in order, resizes them together, and reads and
 * writes them. Cells enter a row through appendCell, which sets their links and ownership, whether
 * they are copied or read from a file. A column stores just its index, since the rows write the
 * cells. Totals rest on cached running sums, which have to be cut back with forgetSumsFrom before
 * CHECKTOTAL uses them.
 */
#include "filler/document/tables/table_parts.h"

#include <algorithm>

#include "fcore/object/file/records.h"
#include "fcore/object/values/number.h"
#include "filler/document/fields/text.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/undo.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

namespace partTag {
// These numbers stand in stored files, so a changed one would no longer match what was written
// before.
constexpr Tag columnIndex = 928;
constexpr Tag rowIndex = 936;
constexpr Tag cells = 937;
}  // namespace partTag

/// The least width of a column and height of a row, in inches.
constexpr float _EIGHTHINCH = 0.125F;

constexpr int letterCount = 26;
constexpr int longestColumnLabel = 18;

}  // namespace

TABLEFIELD* FIELDSOBJECT::cell(int position) const {
    return position >= 0 && position < std::ssize(fields) ? fields[position] : nullptr;
}

// Entry i covers cells 0 to i, so a change at position 2 leaves entries 0 and 1 valid and drops
// the rest. The position must not be negative.
void FIELDSOBJECT::forgetSumsFrom(int position) {
    if (position < std::ssize(runningSums)) runningSums.resize(position);
}

// Adds only the entries that are missing. Cells 2, "x", 5 and a total give the sums 2, 2 and 7: a
// cell without a number still gets an entry, so that entries and positions match.
FIELDSOBJECT::Sum FIELDSOBJECT::sumBeforeLastCell() {
    Sum sum = runningSums.empty() ? Sum{} : runningSums.back();
    while (runningSums.size() + 1 < fields.size()) {
        if (const auto* number = as<Number>(fields[runningSums.size()]->value.get())) {
            sum = {sum.amount + number->value(), true};
        }
        runningSums.push_back(sum);
    }
    return sum;
}

void FIELDSOBJECT::CHECKTOTAL(const FORMFIELD& changed) {
    // A value entered in the total cell itself stays until another cell changes.
    if (fields.empty() || fields.back() == &changed) return;
    TABLEFIELD& total = *fields.back();
    // The flag, not the amount, decides: 3 and -3 give a total of 0, whereas cells without numbers
    // give none.
    if (const Sum sum = sumBeforeLastCell(); sum.anyNumber) {
        total.SETVALUE(makeRef<Number>(sum.amount), nullptr, true);
    } else if (typep(total.value.get(), type::number)) {
        total.CLEARVALUE();
    }
}

// The pointer to member picks width or height, so that one routine serves both. A negative size
// becomes 0.
void FIELDSOBJECT::resizeTo(Coord RECT::*extent, Coord size) {
    this->*extent = std::max(size, 0);
    for (TABLEFIELD* field : fields) field->RECOMPUTESIZE();
}

void FIELDSOBJECT::resizeWithTable(Coord RECT::*extent, Coord size) {
    TABLE* table = GETTABLE();
    // While an undo runs, the size is set as given, without the least size and without recording
    // or repainting.
    if (_DOINGUNDOP || !table) return resizeTo(extent, size);
    if (FormView* view = GETFORMSTATE()) view->modify();
    // Repainting before and after the change covers the old extent as well as the new one.
    table->REPAINT();
    table->ADDMOVEDITEM();
    resizeTo(extent, std::max(size, measuringSurface(*this).convert_inches_to_coord(_EIGHTHINCH)));
    table->UPDATEINTERNALSIZE();
    table->REPAINT();
}

void FIELDSOBJECT::UPDATETEXTSIZE(bool keep) {
    for (TABLEFIELD* field : fields) field->UPDATETEXTSIZE(keep);
}

void FIELDSOBJECT::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    DISPLAYEXTERIORONLY(window, dx, dy);
}

GRAPHIC* FIELDSOBJECT::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] { return FINDGRAPHICINLIST(fields, predicate); });
}

void FIELDSOBJECT::HANDLECONTROLMESSAGE(const platform::CommandEvent& /*event*/) {
    selectForControl(*this);
}

// The old format has no tags, so the order counts: the rectangle, then the index, then for a row
// its cells.
void FIELDSOBJECT::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    index = file.read<int16_t>();
}

TABLEROW::TABLEROW(TABLE& table, Coord rowHeight) : FIELDSOBJECT(&table, 0, 0, table.width, rowHeight) {}

TABLEROW::TABLEROW(const TABLEROW& other) : FIELDSOBJECT(other) {
    // The base copies the index but no cells, so both lists start empty and appendCell fills them
    // alike.
    for (const TABLEFIELD* field : other.fields) appendCell(copyPart(field, *this));
}

void TABLEROW::appendCell(Owned<TABLEFIELD> added) {
    added->superior = this;
    added->row = this;
    // The plain pointer has to be taken before the move gives the cell away. Both lists grow
    // together and must keep the same order.
    fields.push_back(added.get());
    ownedCells.push_back(std::move(added));
}

void TABLEROW::updateSize(bool /*markModified*/) {
    // The row must still have its old height here, since the cell that differs from it is the one
    // that changed. In a row of 20 with cells of 20, 35 and 20, the row becomes 35.
    const auto resized =
        std::find_if(fields.begin(), fields.end(), [&](const TABLEFIELD* field) { return field->height != height; });
    TABLE* table = GETTABLE();
    if (resized == fields.end() || !table) return;
    height = (*resized)->height;
    table->REPAINT();
    table->packRows(index);
    table->REPAINT();
}

void TABLEROW::DISPLAYFIELDS(SimpleWindow& window, Coord dx, Coord dy) {
    // Cells lie relative to their row, so the row's own place is added to the offset.
    for (TABLEFIELD* field : fields) field->DISPLAY(window, dx + x, dy + y);
}

void TABLEROW::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    for (TABLEFIELD* field : fields) field->DISPLAYVALUESONLY(window, dx + x, dy + y);
}

bool TABLEROW::MATCHPATTERN(std::string_view pattern) const {
    return std::any_of(fields.begin(), fields.end(), [&](const auto* field) { return field->MATCHPATTERN(pattern); });
}

void TABLEROW::BEFOREREMOVE() {
    for (TABLEFIELD* field : fields) field->BEFOREREMOVE();
}

void TABLEROW::newwrite(File& file, uddword flags) const {
    RECT::newwrite(file, flags);
    // The index is stored in 16 bits; readAttrib must read the same type.
    file.writeNumberAttrib<int16_t>(partTag::rowIndex, index);
    writeListAttrib(file, partTag::cells, fields);
}

bool TABLEROW::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case partTag::rowIndex: index = file.read<int16_t>(); return true;
    case partTag::cells:
        for (auto& field : readList<TABLEFIELD>(file)) appendCell(std::move(field));
        return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void TABLEROW::readOld(File& file, uint32_t flags) {
    FIELDSOBJECT::readOld(file, flags);
    for (auto& field : readUntypedList<TABLEFIELD>(file)) appendCell(std::move(field));
}

void TABLEROW::newwriteValues(File& file) const {
    for (const TABLEFIELD* field : fields) field->newwriteValues(file);
}

TABLECOLUMN::TABLECOLUMN(TABLE& table, Coord columnWidth) : FIELDSOBJECT(&table, 0, 0, columnWidth, table.height) {}

std::string TABLECOLUMN::GETLABEL() const {
    // Index 28 gives 28 / 26 + 1 = 2 letters and 'A' + 2, so "CC". From index 442 on, the length
    // stays at 18.
    return std::string(std::min(index / letterCount + 1, longestColumnLabel),
                       static_cast<char>('A' + index % letterCount));
}

void TABLECOLUMN::newwrite(File& file, uddword flags) const {
    RECT::newwrite(file, flags);
    file.writeNumberAttrib<int16_t>(partTag::columnIndex, index);
}

bool TABLECOLUMN::readAttrib(File& file, Tag tag) {
    if (tag != partTag::columnIndex) return RECT::readAttrib(file, tag);
    index = file.read<int16_t>();
    return true;
}

}  // namespace vireo
