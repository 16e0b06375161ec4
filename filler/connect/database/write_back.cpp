// Saving a form writes its values to the linked tables.

#include <algorithm>

#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/shown_records.h"
#include "filler/connect/scripting/trust.h"
#include "filler/document/form/form.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/tables/table.h"
#include "fquery/library/messages.h"
#include "fquery/links/query.h"

namespace vireo {
namespace {

/// Has each column keep what the database holds, unless its field shows something else. So whatever reading has cut,
/// rounded or refused survives, also when the form has been saved and opened again in between.
void keepUnedited(const DBTABLE& table, Row& row, const std::vector<StoredCell>& cells) {
    for (size_t column = 0; column < std::min(table.attributes.size(), cells.size()); ++column) {
        const FORMFIELD* field = GETFIELDAT(*table.attributes[column], 0);
        ColumnValue& written = row[column];
        if (!written.key && (!field || showsFetchedValue(*field, written.value.get(), cells[column].value.get()))) {
            written.kept = cells[column];
        }
    }
}

/// Tells the user when they are not.
bool keysAreExact(const DBTABLE& table, const Row& row) {
    const bool exact = std::none_of(row.begin(), row.end(), [&](const ColumnValue& column) {
        return column.key && std::count(table.inexactKeys.begin(), table.inexactKeys.end(), column.value) > 0;
    });
    if (!exact) DBDLLERRORMESSAGE(DatabaseText::keyNotRepresentable);
    return exact;
}

/// The values of one of the table's records, shown or not, together with those of the plain fields. Nothing when it
/// has no value of its own.
std::optional<Row> rowOfRecord(const DBTABLE& table, const DBRECORD& record) {
    Row row = table.linkedRow(0);
    bool filled = false;
    for (int column = 0; column < std::ssize(row); ++column) {
        if (!spansCellsP(*table.attributes[column])) continue;
        const Ref<Value> value = record.getValue(column);
        row[column].value = Value::printText(value.get()).empty() ? nullptr : value;
        filled = filled || row[column].value;
    }
    return filled ? std::optional(row) : std::nullopt;
}

bool keysFilled(const Row& row) {
    return std::none_of(row.begin(), row.end(), [](const ColumnValue& column) { return column.key && !column.value; });
}

bool writeRow(DBTABLE& table, Row row) {
    if (!keysAreExact(table, row)) return false;
    if (hasKeysP(table)) {
        const SqlResult stored = table.QUERYDB(row);
        if (stored.failed) return false;
        if (stored.records.size() == 1) keepUnedited(table, row, stored.records.front()->cells);
    }
    return table.WRITEDB(row);
}

/// Rolls back unless the work succeeds.
template <class Work>
bool inTransaction(DBTABLE& table, Work work) {
    if (!table.OPENDATABASE() || !table.database->beginTransaction()) return false;
    if (work()) return table.database->TRANSACTION(Completion::commit);
    table.database->TRANSACTION(Completion::rollBack);
    return false;
}

/// For a form table whose rows each have their own key, or none.
bool writeEachRecord(DBTABLE& table) {
    std::vector<Row> rows;
    for (const Ref<DBRECORD>& record : table.records) {
        const std::optional<Row> row = rowOfRecord(table, *record);
        if (row && keysFilled(*row)) rows.push_back(*row);
    }
    return rows.empty() || inTransaction(table, [&] {
               return std::all_of(rows.begin(), rows.end(), [&](const Row& row) { return writeRow(table, row); });
           });
}

bool scrollsP(const DBTABLE& table) {
    return std::any_of(table.attributes.begin(), table.attributes.end(), [](const Owned<DBATTRIBUTE>& attribute) {
        const TABLE* grid = spansCellsP(*attribute) ? GETFIELDAT(*attribute, 0)->GETTABLE() : nullptr;
        return grid && grid->scrollBar;
    });
}

/// How many of the form's values would be unedited if its first row showed `stored[first]`.
int likeness(const DBTABLE& table, const Records& stored, size_t first, size_t rows) {
    int matches = 0;
    for (size_t row = 0; row < std::min({rows, table.records.size(), stored.size() - first}); ++row) {
        for (int column = 0; column < std::ssize(table.attributes); ++column) {
            const DBATTRIBUTE& attribute = *table.attributes[column];
            const Value* held = spansCellsP(attribute) ? table.records[row]->getValue(column) : nullptr;
            matches +=
                held && showsFetchedValue(*GETFIELDAT(attribute, 0), held, stored[first + row]->getValue(column));
        }
    }
    return matches;
}

/// A saved form does not say how far its table was scrolled.
size_t likeliestFirstRecord(const DBTABLE& table, const Records& stored, size_t rows) {
    size_t best = 0;
    int bestLikeness = 0;
    for (size_t first = 0; first < stored.size() && scrollsP(table); ++first) {
        const int matches = likeness(table, stored, first, rows);
        if (matches > bestLikeness) std::tie(best, bestLikeness) = std::pair(first, matches);
    }
    return best;
}

void appendUnseen(DBTABLE& table, const Ref<DBRECORD>& record) {
    const size_t endOfView = table.currentRecord + NUMBERRECORDSLINKED(table);
    while (table.records.size() < endOfView) {
        table.records.push_back(makeRef<DBRECORD>(RecordStatus::added, table.attributes.size()));
    }
    table.records.push_back(record);
}

/// For a table that was not read since the form was opened: its rows stand for as many of the stored records, and it
/// takes the others in.
void adoptStoredRecords(DBTABLE& table, const Records& stored) {
    const size_t rows = NUMBERRECORDSLINKED(table);
    const size_t first = likeliestFirstRecord(table, stored, rows);
    for (size_t index = first; index < stored.size(); ++index) {
        const size_t row = index - first;
        if (row >= rows) {
            appendUnseen(table, stored[index]);
        } else if (row < table.records.size()) {
            table.records[row]->cells = stored[index]->cells;
        }
    }
    table.records.insert(table.records.begin(), stored.begin(), stored.begin() + static_cast<ptrdiff_t>(first));
    table.currentRecord += static_cast<int>(first);
}

/// Takes in what others have stored since the table was read.
void adoptNewRecords(DBTABLE& table, const Records& stored) {
    Records known = *table.lastRead;
    for (const Ref<DBRECORD>& record : stored) {
        const auto same = std::find_if(known.begin(), known.end(),
                                       [&](const Ref<DBRECORD>& other) { return record->storedAlike(*other); });
        if (same == known.end()) {
            appendUnseen(table, record);
        } else {
            known.erase(same);
        }
    }
}

/// A record that nobody has touched goes back as it came, and so do the columns that the link does not know.
bool insertRecord(DBTABLE& table, const DBRECORD& record, const std::vector<ResultColumn>& columns) {
    const bool untouched = record.status == RecordStatus::fetched;
    std::optional<Row> row = rowOfRecord(table, record);
    if (!row && !untouched) return true;
    if (!row) row = table.linkedRow(0);

    keepUnedited(table, *row, record.cells);
    for (size_t column = 0; column < std::min(record.cells.size(), columns.size()); ++column) {
        const StoredCell& cell = record.cells[column];
        if (column >= table.attributes.size()) {
            row->push_back({.name = columns[column].name, .kept = cell});
        } else if (spansCellsP(*table.attributes[column]) && cell.value == record.getValue(static_cast<int>(column))) {
            (*row)[column].kept = cell;
        }
    }
    return table.INSERTDB(*row).has_value();
}

/// For a form table whose rows share their keys: all records with those keys are replaced.
bool replaceRecords(DBTABLE& table) {
    const Row keys = table.linkedRow(0);
    SqlResult written;
    const auto replace = [&] {
        const SqlResult stored = table.QUERYDB(keys);
        if (stored.failed) return false;
        table.lastRead ? adoptNewRecords(table, stored.records) : adoptStoredRecords(table, stored.records);
        table.lastRead = stored.records;

        if (!table.DELETEDB(keys)) return false;
        for (const Ref<DBRECORD>& record : Records(table.records)) {
            if (!insertRecord(table, *record, stored.columns)) return false;
        }
        written = table.QUERYDB(keys);
        return !written.failed;
    };
    if (!keysAreExact(table, keys) || !inTransaction(table, replace)) return false;
    table.lastRead = written.records;
    return true;
}

bool mayWrite(const DBTABLE& table, Form& form) {
    return templateMayWriteP(form) || userAllowsWriting(form, table.dataSource.value_or(""), table.name());
}

bool CLOSE(DBTABLE& table, Form& form) {
    if (!table.updateMode || table.connection.readOnly || table.databaseType != DatabaseType::odbc) return true;
    // A form that is kept in the database alone has then not been saved at all.
    if (!mayWrite(table, form)) return form.options.saveToFile;
    const WaitCursor wait;
    if (NUMBERRECORDSLINKED(table) == 1) return !ALLKEYSFILLEDP(table, 0) || writeRow(table, table.linkedRow(0));

    storeShownRows(table);
    if (!sharesKeysP(table)) return writeEachRecord(table);
    return !ALLKEYSFILLEDP(table, 0) || replaceRecords(table);
}

}  // namespace

bool closeQuery(Object& query, Form& form) {
    const std::vector<Owned<DBTABLE>>& tables = static_cast<DBQUERY&>(query).tables;
    return std::all_of(tables.begin(), tables.end(), [&](const Owned<DBTABLE>& table) { return CLOSE(*table, form); });
}

}  // namespace vireo
