/*
 * Stores the ids of cells in added rows and rebuilds those rows when a filled form is read. The
 * reader takes the row data first, then answers fieldFor for each stored value, and hands out
 * fresh ids in finish. Between these steps it holds plain pointers to cells, so the rows must stay
 * in place. Values in the older format go to their table in one piece.
 */
#include "filler/document/tables/table_values.h"

#include "fcore/object/file/file.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/form/form.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

TABLE* findTable(const Form& form, uint32_t objectId) {
    TABLE* found = nullptr;
    forEachTable(form, [&](TABLE& table) {
        if (!found && table.objectId == objectId) found = &table;
    });
    return found;
}

std::vector<Ref<MultiParagraph>> readOldRowValues(File& file) {
    std::vector<Ref<MultiParagraph>> values(file.readCount());
    for (auto& value : values) {
        // Any other mark leaves a null entry, so that later values keep their column.
        if (file.read<uint8_t>() != 1) continue;
        value = makeRef<MultiParagraph>();
        value->readValues(file);
    }
    return values;
}

}  // namespace

void writeAddedRows(const Form& form, File& file) {
    forEachTable(form, [&](const TABLE& table) {
        if (table.addedRows().empty()) return;
        // The table's id comes first, then the counts of rows and columns, then the ids row by
        // row; read relies on this order. Two rows of three cells take 8 + 12 bytes.
        file.writeAttrib(tag::addedRows, [&] {
            file.write<uint32_t>(table.objectId);
            file.write<uint16_t>(table.addedRows().size());
            file.write<uint16_t>(table.columns.size());
            for (const auto& row : table.addedRows()) {
                for (const TABLEFIELD* field : row->fields) file.write<uint16_t>(field->fieldId);
            }
        });
    });
}

void AddedRowsReader::read(Form& form, File& file) {
    TABLE* table = findTable(form, file.read<uint32_t>());
    const size_t rowCount = file.read<uint16_t>();
    std::vector<uint16_t> storedIds(file.read<uint16_t>());
    // The size is checked before any row is added, so data of the wrong length leaves the form as
    // it was.
    if (storedIds.empty() || file.bytesLeft() != rowCount * storedIds.size() * sizeof(uint16_t)) return file.fail();

    for (size_t row = 0; row < rowCount && !file.failed(); ++row) {
        for (uint16_t& id : storedIds) id = file.read<uint16_t>();
        // Without a fitting table the ids are still read, and restoreIds notes them as having no
        // cell.
        const bool fits = table && table->lastDataRow();
        // Ids have 16 bits. With 10 columns, 6553 rows make 65530 cells and pass; one more row
        // makes 65540 and fails.
        if (fits && (table->rows.size() + 1) * table->columns.size() > UINT16_MAX) return file.fail();
        restoreIds(form, fits ? table->addRowWithIds({}).fields : std::vector<TABLEFIELD*>{}, storedIds);
    }
}

void AddedRowsReader::restoreIds(Form& form, const std::vector<TABLEFIELD*>& cells, const std::vector<uint16_t>& ids) {
    // The template may have gained or lost columns. With two cells and three ids, the last id gets
    // a null cell; with three cells and two ids, the last cell waits for an id.
    for (size_t i = 0; i < std::max(cells.size(), ids.size()); ++i) {
        FORMFIELD* cell = i < cells.size() ? cells[i] : nullptr;
        const uint16_t id = i < ids.size() ? ids[i] : 0;
        if (cell && id != 0 && !form.GETFIELD(id)) {
            cell->fieldId = id;
            form.REMEMBERFIELD(*cell);
            continue;
        }
        if (id != 0) displaced[id] = cell;
        if (cell) withoutId.push_back(cell);
    }
}

FORMFIELD* AddedRowsReader::fieldFor(const Form& form, uint16_t storedId) const {
    const auto cell = displaced.find(storedId);
    // An entry with a null cell counts as an answer, so its value does not end up in a template
    // field that now uses the same id.
    return cell == displaced.end() ? form.GETFIELD(storedId) : cell->second;
}

void AddedRowsReader::finish(Form& form) {
    for (FORMFIELD* cell : withoutId) {
        // Each cell is remembered before the next id is asked for.
        cell->fieldId = form.GETNEXTFIELDID();
        form.REMEMBERFIELD(*cell);
    }
    *this = {};
}

void READTABLEVALUES(Form& form, File& file) {
    TABLE* table = findTable(form, file.read<uint32_t>());
    std::vector<std::vector<Ref<MultiParagraph>>> values(file.readCount(sizeof(uint16_t)));
    for (auto& row : values) row = readOldRowValues(file);
    // The data is read even when the table is gone, which moves the file past it.
    if (table && !file.failed()) table->HANDLEREADVALUES(values);
}

}  // namespace vireo
