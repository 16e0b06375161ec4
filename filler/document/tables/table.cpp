// The structure of a table: its records, its cells and the rows that filling in adds.

#include "filler/document/tables/table.h"

#include <algorithm>

#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/fields/flag_bits.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

namespace tableTag {
constexpr Tag rows = 913;
constexpr Tag columns = 914;
constexpr Tag name = 915;
}  // namespace tableTag

constexpr unsigned flagWord = 2;
// These bits are stored in files, and all lie in the low byte. The extra value is packed above
// them.
constexpr FlagBit<TableOptions> optionBits[] = {
    {&TableOptions::showTabs, 0x01},    {&TableOptions::headingRow, 0x02},   {&TableOptions::extraTableFlag, 0x04},
    {&TableOptions::scrollBar, 0x08},   {&TableOptions::columnTotals, 0x10}, {&TableOptions::rowTotals, 0x20},
    {&TableOptions::autoAddRows, 0x40},
};
// An extra value of 3 with autoAddRows as the one option gives 0x340.
constexpr unsigned extraValueShift = 8;

constexpr uint16_t highestFieldId = 32765;

/// The lowest ids that are free; fewer than asked for when they run out.
std::vector<uint16_t> freeFieldIds(const Form& form, size_t count) {
    std::vector<uint16_t> ids;
    // The limit lies well below the largest 16-bit number, so the counter cannot wrap around.
    for (uint16_t id = form.GETNEXTFIELDID(); id <= highestFieldId && ids.size() < count; ++id) {
        if (!form.GETFIELD(id)) ids.push_back(id);
    }
    return ids;
}

/// Makes the copy of a row fit to be filled in by itself.
void prepareAddedRow(TABLEROW& added, const TABLEROW& model) {
    for (TABLEFIELD* cell : added.fields) {
        // The copied control still holds the model's text, so it gets what a missing value prints
        // as.
        if (INPUTFIELD* area = cell->GETINPUTFIELD()) area->SETSTRING(*cell->PRINTVALUE(nullptr), true);
        // There is always an empty row at the end, which must not keep the form from being saved.
        cell->required = false;
        // A Tab link within the model's row stays within the new one.
        for (size_t i = 0; i < model.fields.size() && cell->nextFieldId != 0; ++i) {
            // Cells in both rows stand in the same order, so the position of the link's target
            // carries over. With model ids 11, 12, 13 and new ids 21, 22, 23, a link to 12 becomes
            // one to 22. A link that leaves the row is kept. The new cells must have their ids
            // before this runs.
            if (model.fields[i]->fieldId != cell->nextFieldId) continue;
            cell->nextFieldId = added.fields[i]->fieldId;
            break;
        }
    }
}

}  // namespace

TABLE::TABLE() = default;

TABLE::TABLE(Superior* owner, Coord left, Coord top) : RECT(owner, left, top, 0, 0) {}

TABLE::TABLE(const TABLE& other)
    : RECT(other), TableOptions(other), tableName(other.tableName), addedRowCount(other.addedRowCount) {
    for (const auto& column : other.columns) columns.push_back(copyPart(column.get(), *this));
    for (const auto& row : other.rows) rows.push_back(copyPart(row.get(), *this));
    // The cell pointers in the columns must lead to the copy's own cells, so they are built anew
    // from the copied rows.
    linkCells();
}

TABLE::~TABLE() = default;

Owned<Object> TABLE::copyObject() const {
    if (_COPYINGREGISTEREDFORMP) return makeOwned<TABLE>(*this);
    return RECT::copyObject();
}

std::optional<std::string> TABLE::getScriptName() const {
    return tableName ? *tableName : makeLegalName(NEWRCSTRING(Msg::tableName, std::to_string(objectId)));
}

/// Numbers the rows and columns and enters each cell in its column. False when a row has too many cells or too few.
bool TABLE::linkCells() {
    const auto fits = [&](const auto& row) { return row->fields.size() == columns.size(); };
    // Tested before anything is changed, since the loops below take one cell of each row for every
    // column.
    if (!std::all_of(rows.begin(), rows.end(), fits)) return false;
    setSuperiorsInList(columns, this);
    setSuperiorsInList(rows, this);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->index = static_cast<int>(i);
    for (size_t i = 0; i < columns.size(); ++i) {
        TABLECOLUMN& column = *columns[i];
        column.index = static_cast<int>(i);
        // Emptied first, so that linking again does not enter the cells twice.
        column.fields.clear();
        for (const auto& row : rows) {
            column.fields.push_back(row->fields[i]);
            row->fields[i]->column = &column;
        }
    }
    return true;
}

// Rows that are already there get no cell for the new column, so the columns belong in the table
// before its rows.
TABLECOLUMN& TABLE::appendColumn(Coord columnWidth) {
    columns.push_back(makeOwned<TABLECOLUMN>(*this, columnWidth));
    packColumns();
    return *columns.back();
}

TABLEROW& TABLE::appendRow(Coord rowHeight, const std::function<Owned<TABLEFIELD>(TABLEROW&, TABLECOLUMN&)>& makeCell) {
    auto row = makeOwned<TABLEROW>(*this, rowHeight);
    // Set before the cells are made, so that makeCell can ask the row for its place.
    row->index = static_cast<int>(rows.size());
    for (const auto& column : columns) row->appendCell(makeCell(*row, *column));
    return insertRow(rows.size(), std::move(row));
}

// The row must bring a cell for each column, and position may be at most the number of rows. Each
// cell is entered in its column at the same position, so that columns and rows keep the same
// order.
TABLEROW& TABLE::insertRow(size_t position, Owned<TABLEROW> row) {
    row->superior = this;
    for (const auto& column : columns) {
        TABLEFIELD* added = row->fields[column->index];
        added->column = column.get();
        column->fields.insert(column->fields.begin() + position, added);
        // Sums that the column keeps from this position on no longer hold once a cell has moved
        // in.
        column->forgetSumsFrom(static_cast<int>(position));
    }
    rows.insert(rows.begin() + position, std::move(row));
    packRows(position);
    return *rows[position];
}

TABLEFIELD* TABLE::cell(int row, int column) const {
    return row >= 0 && row < std::ssize(rows) ? rows[row]->cell(column) : nullptr;
}

void TABLE::forEachCell(const std::function<void(TABLEFIELD&)>& visit) const {
    for (const auto& row : rows) {
        for (TABLEFIELD* field : row->fields) visit(*field);
    }
}

// Visits the rows at and around a height, going outwards until a row on each side takes input. A
// row that lies exactly at that height does not end the search. With editable rows at 100, 120 and
// 140 and one more at 160, a top of 120 visits 100, 120 and 140.
void TABLE::visitCellsNear(Coord top, const std::function<void(TABLEFIELD&)>& visit) const {
    // Answers whether the rows beyond need no visit.
    const auto visitRow = [&](const Owned<TABLEROW>& row) {
        bool takesInput = false;
        for (TABLEFIELD* field : row->fields) {
            // Each cell of the row is visited, even after one that takes input was found.
            visit(*field);
            takesInput = takesInput || (field->fieldType != FIELDTYPE::label && field->EDITABLEFIELDP());
        }
        return takesInput && y + row->y != top;
    };
    const auto level =
        std::partition_point(rows.begin(), rows.end(), [&](const auto& row) { return y + row->y < top; });
    for (auto row = level; row != rows.begin() && !visitRow(*(row - 1));) --row;
    for (auto row = level; row != rows.end() && !visitRow(*row);) ++row;
}

void TABLE::CLEARALLFIELDIDS() {
    forEachCell([](TABLEFIELD& field) { field.fieldId = 0; });
}

void TABLE::FIXUPFIELDIDS() {
    Form* form = GETFORM();
    if (!form) return;
    forEachCell([&](TABLEFIELD& field) {
        // An id of 0 means that the cell has none yet; other ids are kept.
        if (field.fieldId != 0) return;
        field.fieldId = form->GETNEXTFIELDID();
        // Registered at once, before the next cell asks the form for an id.
        form->REMEMBERFIELD(field);
    });
}

// The total row, if the table has one, is the last and does not count. Of 5 rows with column
// totals this is the one with index 3; a table with nothing but its total row gives null.
TABLEROW* TABLE::lastDataRow() const {
    const size_t totalRows = columnTotals ? 1 : 0;
    return rows.size() > totalRows ? rows[rows.size() - totalRows - 1].get() : nullptr;
}

TABLEROW* TABLE::ADDNEWROW() {
    const Form* form = GETFORM();
    if (!form || !lastDataRow()) return nullptr;
    // The ids are gathered before the table is touched, so running out of them leaves it
    // unchanged.
    const auto ids = freeFieldIds(*form, columns.size());
    return ids.size() == columns.size() ? &addRowWithIds(ids) : nullptr;
}

// Needs a form and a data row, neither of which is checked here. Missing ids become 0, and such
// cells are not registered with the form.
TABLEROW& TABLE::addRowWithIds(std::span<const uint16_t> fieldIds) {
    // The reference survives the insertion, because the table holds pointers to its rows and the
    // row itself does not move.
    const TABLEROW& model = *lastDataRow();
    TABLEROW& added = insertRow(model.index + 1, copyPart(&model, *this));
    ++addedRowCount;
    for (size_t i = 0; i < columns.size(); ++i) added.fields[i]->fieldId = i < fieldIds.size() ? fieldIds[i] : 0;
    // Comes after the ids are given out, because the Tab links are redirected to them.
    prepareAddedRow(added, model);

    Form& form = *GETFORM();
    if (columnTotals) {
        // The total row has moved down, which changes the names of its cells.
        for (TABLEFIELD* field : rows.back()->fields) form.UPDATEFIELDTABLE(*field);
    }
    for (TABLEFIELD* field : added.fields) {
        if (field->fieldId != 0) form.REMEMBERFIELD(*field);
    }
    return added;
}

std::span<const Owned<TABLEROW>> TABLE::addedRows() const {
    if (addedRowCount == 0) return {};
    // Added rows stand at the end of the data rows, above the total row. With 6 rows, column
    // totals and 2 added rows, the first 5 are data and the result is the rows with index 3 and 4.
    return std::span(rows).first(lastDataRow()->index + 1).last(addedRowCount);
}

void TABLE::HANDLEREADVALUES(const std::vector<std::vector<Ref<MultiParagraph>>>& values) {
    // Growth ends when there are rows enough or when one cannot be added. Values without a cell
    // are then passed over.
    for (bool grew = autoAddRows; grew && rows.size() < values.size();) grew = ADDNEWROW() != nullptr;
    for (int row = 0; row < std::ssize(values); ++row) {
        for (int column = 0; column < std::ssize(values[row]); ++column) {
            if (TABLEFIELD* field = cell(row, column)) field->loadValue(values[row][column]);
        }
    }
}

GRAPHIC* TABLE::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] {
        GRAPHIC* found = FINDGRAPHICINLIST(rows, predicate);
        return found ? found : FINDGRAPHICINLIST(columns, predicate);
    });
}

bool TABLE::MATCHPATTERN(std::string_view pattern) const {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row->MATCHPATTERN(pattern); });
}

void TABLE::newwrite(File& file, uddword flags) const {
    // The options go into the flags before the base class writes them. Reading goes the other way:
    // the base class first, then the options.
    setReadFlag(flags, flagWord, packFlags(*this, optionBits) | extraTableValue << extraValueShift);
    RECT::newwrite(file, flags);
    writeListAttrib(file, tableTag::columns, columns);
    writeListAttrib(file, tableTag::rows, rows);
    file.writeOptionalStringAttrib(tableTag::name, tableName);
}

void TABLE::newread(File& file, uddword& flags) {
    RECT::newread(file, flags);
    unpackFlags(*this, optionBits, getReadFlag(flags, flagWord));
    extraTableValue = getReadFlag(flags, flagWord) >> extraValueShift;
}

bool TABLE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tableTag::columns: columns = readList<TABLECOLUMN>(file); return true;
    case tableTag::rows: rows = readList<TABLEROW>(file); return true;
    case tableTag::name: tableName = file.readString(); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void TABLE::finishReading(File& file) {
    // Rows whose cells do not match the columns make the whole reading fail, because later code
    // indexes cells by column.
    if (!linkCells()) file.fail();
}

// The older layout has no tags, so the reads must keep this order. Options and extra value come as
// two separate bytes here, and the linking is called directly.
void TABLE::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    unpackFlags(*this, optionBits, file.read<uint8_t>());
    extraTableValue = file.read<uint8_t>();
    columns = readUntypedList<TABLECOLUMN>(file);
    rows = readUntypedList<TABLEROW>(file);
    tableName = file.readOptionalString();
    finishReading(file);
}

void TABLE::newwriteValues(File& file) const {
    for (const auto& row : rows) row->newwriteValues(file);
}

void forEachTable(const Form& form, const std::function<void(TABLE&)>& visit) {
    // The search serves as a walk: the predicate does not report a find, so it goes through the
    // whole form. It descends into sections but not into tables or other graphics.
    form.FINDGRAPHIC([&](GRAPHIC& graphic) {
        if (typep(&graphic, type::table)) visit(static_cast<TABLE&>(graphic));
        return typep(&graphic, type::section) ? FINDGRAPHICRESULT::goOn : FINDGRAPHICRESULT::skipInner;
    });
}

TABLEFIELD* EVALVSTABLEFIELD(const TABLE* table, long double row, long double column) {
    // Tested before the conversion, which is undefined for a number that an int cannot hold.
    // Fractions are cut towards 0, so -0.5 means index 0 and 2.9 means 2. A NaN fails the
    // comparisons and gives null.
    const auto indexP = [](long double number) { return number > -1 && number <= INT16_MAX; };
    if (!table || !indexP(row) || !indexP(column)) return nullptr;
    return table->cell(static_cast<int>(row), static_cast<int>(column));
}

}  // namespace vireo
