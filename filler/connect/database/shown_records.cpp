#include "filler/connect/database/shown_records.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/document/form/form.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/undo.h"
#include "filler/document/tables/table.h"
#include "fquery/links/query.h"

namespace vireo {

const Object* _DBTABLEBEINGSET = nullptr;

namespace {

/// How many reads have failed since the program started.
int failedReads = 0;

/// While it lives, changes of the fields do not flow back into the table, not even by way of other tables.
class Filling {
public:
    explicit Filling(const DBTABLE& table) : Filling(std::vector{&table}) {}
    /// The first of them is the one being set.
    explicit Filling(const std::vector<const DBTABLE*>& filled)
        : count(filled.size()), current(_DBTABLEBEINGSET, filled.front()) {
        tables.insert(tables.end(), filled.begin(), filled.end());
    }
    ~Filling() { tables.resize(tables.size() - count); }

    static bool includes(const DBTABLE& table) { return std::count(tables.begin(), tables.end(), &table) > 0; }

private:
    static inline std::vector<const DBTABLE*> tables;
    const size_t count;
    Scoped<const Object*> current;
};

void SETVALUEINTOFIELD(const DBATTRIBUTE& attribute, int row, Value* value) {
    FORMFIELD* field = GETFIELDAT(attribute, row);
    // Setting a key again would have the other tables that share it read again.
    if (field && !(attribute.key && showsFetchedValue(*field, field->value.get(), value))) {
        setFromDatabase(*field, value);
    }
}

void CLEARFIELDS(DBTABLE& table) {
    const Filling filling(table);
    const int rows = NUMBERRECORDSLINKED(table);
    for (const Owned<DBATTRIBUTE>& attribute : table.attributes) {
        for (int row = 0; row < rows && !attribute->key; ++row) SETVALUEINTOFIELD(*attribute, row, nullptr);
    }
}

/// A record with the same values, which knows nothing of what the database holds. A new one, so that `ShownState`
/// can put the old one back.
Ref<DBRECORD> enteredCopy(const DBRECORD& record) {
    Ref<DBRECORD> entered = makeRef<DBRECORD>(RecordStatus::added, record.count());
    for (int column = 0; column < static_cast<int>(record.count()); ++column) {
        entered->setValue(record.getValue(column), column);
    }
    return entered;
}

DBRECORD& recordAt(DBTABLE& table, size_t index) {
    while (table.records.size() <= index) {
        table.records.push_back(makeRef<DBRECORD>(RecordStatus::added, table.attributes.size()));
    }
    return *table.records[index];
}

void SETVALUEINTORECORD(DBTABLE& table, int index, int column, const Ref<Value>& value) {
    if (index < 0 || (!value && index >= std::ssize(table.records))) return;
    DBRECORD& record = recordAt(table, index);
    if (Value::Eql(record.getValue(column), value.get())) return;
    record.setValue(value, column);
    if (record.status == RecordStatus::fetched) record.status = RecordStatus::changed;
}

/// Records that were read under other keys are none of the form's business any more, and what a form file showed of
/// them is not what the new keys hold.
void forgetRecords(DBTABLE& table) {
    if (!table.lastRead) {
        for (Ref<DBRECORD>& record : table.records) record = enteredCopy(*record);
        return;
    }
    table.records.clear();
    table.currentRecord = 0;
    table.lastRead.reset();
}

/// Whether the row shows what the record held when it was read, whatever its keys.
bool showsStoredRecordP(const DBTABLE& table, int row, const DBRECORD& record) {
    for (size_t column = 0; column < std::min(table.attributes.size(), record.cells.size()); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        const FORMFIELD* field = GETFIELDAT(attribute, row);
        if (!attribute.key && spansCellsP(attribute) && field &&
            !showsFetchedValue(*field, field->value.get(), record.cells[column].value.get())) {
            return false;
        }
    }
    return true;
}

/// Empties the rows that show one of the records as it was read. Those that someone has typed or changed stay.
void clearRowsShowing(DBTABLE& table, const Records& records) {
    const Filling filling(table);
    for (int row = 0; row < NUMBERRECORDSLINKED(table); ++row) {
        const auto shown = [&](const Ref<DBRECORD>& record) { return showsStoredRecordP(table, row, *record); };
        if (!SOMETABLEVALUEFILLEDP(table, row) || std::none_of(records.begin(), records.end(), shown)) continue;
        for (const Owned<DBATTRIBUTE>& attribute : table.attributes) {
            if (!attribute->key && spansCellsP(*attribute)) SETVALUEINTOFIELD(*attribute, row, nullptr);
        }
    }
}

/// Whether the record was read under the keys that the row shows.
bool readUnderShownKeys(const DBTABLE& table, int row, const DBRECORD& record) {
    for (size_t column = 0; column < std::min(table.attributes.size(), record.cells.size()); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        const FORMFIELD* field = attribute.key ? GETFIELDAT(attribute, row) : nullptr;
        if (field && !showsFetchedValue(*field, field->value.get(), record.cells[column].value.get())) return false;
    }
    return true;
}

/// Undo has brought back the keys and the rows that they had replaced. A row that shows a record as it was read under
/// these keys stands for that record again, so that a save changes the record rather than adding another beside it.
void takeBackReadRecords(DBTABLE& table) {
    for (int row = 0; row < NUMBERRECORDSLINKED(table); ++row) {
        if (!ALLKEYSFILLEDP(table, row) || !SOMETABLEVALUEFILLEDP(table, row)) continue;
        const auto read =
            std::find_if(table.readBefore.begin(), table.readBefore.end(), [&](const Ref<DBRECORD>& record) {
                return readUnderShownKeys(table, row, *record) && showsStoredRecordP(table, row, *record);
            });
        if (read == table.readBefore.end()) continue;
        // One of its own, since the database may hold several lines alike.
        const size_t index = static_cast<size_t>(table.currentRecord) + static_cast<size_t>(row);
        recordAt(table, index);
        table.records[index] = makeRef<DBRECORD>((*read)->cells);
    }
}

void READQUERY(DBTABLE& table, int row, bool fillAll) {
    // A failure counts as finding nothing, so that a later save keeps the records that the form never got to show.
    const SqlResult found = table.QUERYDB(table.linkedRow(row));
    failedReads += found.failed;
    if (!fillAll) {
        // The row's record is now the one read, or none that the database holds.
        const size_t index = static_cast<size_t>(table.currentRecord) + static_cast<size_t>(row);
        recordAt(table, index);
        table.records[index] = found.records.empty() ? enteredCopy(*table.records[index]) : found.records.front();
        rememberRead(table, found.records);
        if (!found.records.empty()) SETRECORDINTOFIELDS(table, row, *found.records.front());
        return;
    }
    setLastRead(table, found.records);
    // Rows may be filled in before their key is typed, but a key that came with a record has only the stored ones. A
    // key without records leaves the rows that were typed, and takes away those of other keys, also where Undo has
    // brought them back.
    if (!found.records.empty() || _DBTABLEBEINGSET) return SETRECORDSINTOFIELDS(table, found.records);
    clearRowsShowing(table, table.readBefore);
}

/// Shows the records from `first` on in the runs, but not in the cells that are `taken`, which it adds to them. The
/// plain fields are the same for all of them.
void showFrom(DBTABLE& table, int first, std::vector<const FORMFIELD*>& taken) {
    table.currentRecord = first;
    const int rows = NUMBERRECORDSLINKED(table);
    std::vector<const FORMFIELD*> filled;
    for (int column = 0; column < std::ssize(table.attributes); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        for (int row = 0; row < rows && spansCellsP(attribute); ++row) {
            const FORMFIELD* field = GETFIELDAT(attribute, row);
            if (!field || std::count(taken.begin(), taken.end(), field)) continue;
            const bool exists = first + row < std::ssize(table.records);
            SETVALUEINTOFIELD(attribute, row, exists ? table.records[first + row]->getValue(column) : nullptr);
            filled.push_back(field);
        }
        // An undo step would now change another record.
        const FORMFIELD* field = GETFIELDAT(attribute, 0);
        if (Form* form = field ? field->GETFORM() : nullptr) form->CLEARUNDO();
    }
    taken.insert(taken.end(), filled.begin(), filled.end());
}

/// The tables that share the cells move together, and each line shows its own values. None of the tables takes in
/// what another shows meanwhile, and no row looks up its keys. The lines are those of the tables whose rows share their
/// keys; a table whose rows have keys of their own fills only the cells that those leave, and then takes in what its
/// rows show.
void scrollTo(const std::vector<DBTABLE*>& tables, int first) {
    for (DBTABLE* table : tables) storeShownRows(*table);
    const Filling filling(std::vector<const DBTABLE*>(tables.begin(), tables.end()));
    const Scoped noUndo(_DISABLEUNDOP, true);
    std::vector<const FORMFIELD*> taken;
    for (const bool ownKeys : {false, true}) {
        for (DBTABLE* table : tables) {
            if (keysInRowsP(*table) == ownKeys) showFrom(*table, first, taken);
        }
    }
    for (DBTABLE* table : tables) {
        if (keysInRowsP(*table)) storeShownRows(*table);
    }
}

/// The one whose records the others follow.
const DBTABLE* leadingTable(const std::vector<Object*>& links) {
    for (const Object* link : links) {
        const auto& table = static_cast<const DBTABLE&>(*link);
        if (!keysInRowsP(table)) return &table;
    }
    return links.empty() ? nullptr : static_cast<const DBTABLE*>(links.front());
}

}  // namespace

void MAYBEQUERY(DBTABLE& table, int row, bool fillAll) {
    if (table.databaseType == DatabaseType::dde) return ERRORMESSAGE(Msg::programmingError);
    if (!table.queryMode || !ALLKEYSFILLEDP(table, row)) return;
    const WaitCursor wait(LOADRCSTRING(Msg::queryingDatabase));
    READQUERY(table, row, fillAll);
}

void keysChanged(DBTABLE& table) {
    const Filling filling(table);
    forgetRecords(table);
    MAYBEQUERY(table, 0, true);
}

void setLastRead(DBTABLE& table, const Records& records) {
    table.lastRead = records;
    rememberRead(table, records);
}

void rememberRead(DBTABLE& table, const Records& records) {
    // A row is told by what it shows, so one record of each content is enough, however often it is read.
    for (const Ref<DBRECORD>& record : records) {
        const auto alike = [&](const Ref<DBRECORD>& known) { return known->storedAlike(*record); };
        if (std::none_of(table.readBefore.begin(), table.readBefore.end(), alike)) table.readBefore.push_back(record);
    }
}

void SETRECORDINTOFIELDS(DBTABLE& table, int row, const DBRECORD& record) {
    const Filling filling(table);
    for (size_t column = 0; column < std::min(table.attributes.size(), record.count()); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        SETVALUEINTOFIELD(attribute, row, record.getValue(static_cast<int>(column)));
        if (attribute.key && column < record.cells.size() && !record.cells[column].exact) {
            table.inexactKeys.push_back(GETFIELDLINKVALUEPROC(attribute, row));
        }
    }
}

void takeRecordIntoRow(DBTABLE& table, int row, const DBRECORD& record) {
    const size_t index = static_cast<size_t>(table.currentRecord) + static_cast<size_t>(row);
    recordAt(table, index);
    // One of its own, which the fields change, and not the one that was found.
    table.records[index] = makeRef<DBRECORD>(record.cells);
    rememberRead(table, {table.records[index]});
    SETRECORDINTOFIELDS(table, row, record);
}

void SETRECORDSINTOFIELDS(DBTABLE& table, Records records) {
    CLEARFIELDS(table);
    table.currentRecord = 0;
    table.records = records;
    records.resize(std::min<size_t>(records.size(), NUMBERRECORDSLINKED(table)));
    for (int row = 0; row < std::ssize(records); ++row) SETRECORDINTOFIELDS(table, row, *records[row]);
}

void storeShownRows(DBTABLE& table) {
    const int rows = NUMBERRECORDSLINKED(table);
    for (int column = 0; column < std::ssize(table.attributes); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        for (int row = 0; row < rows && spansCellsP(attribute); ++row) {
            SETVALUEINTORECORD(table, table.currentRecord + row, column, GETFIELDLINKVALUEPROC(attribute, row));
        }
    }
}

void setAttributeValue(Object& link, FORMFIELD& field, Value* value) {
    auto& attribute = static_cast<DBATTRIBUTE&>(link);
    DBTABLE& table = *attribute.table;
    if (Filling::includes(table)) return;
    if (table.databaseType == DatabaseType::odbc) {
        SETVALUEINTORECORD(table, GETRECORDNUMBER(attribute, field), table.GETLISTBOXITEMINDEX(&attribute), value);
        if (!attribute.key) return;
    }

    const int row = GETTABLERECORDNUMBER(attribute, field);
    const bool fillAll = NUMBERRECORDSLINKED(table) > 1 && !spansCellsP(attribute);
    if (fillAll) forgetRecords(table);
    // Undo brings back by itself what the key had replaced, edits included.
    if (row >= 0 && !_DOINGUNDOP) MAYBEQUERY(table, row, fillAll);
    if (fillAll && _DOINGUNDOP && attribute.key) takeBackReadRecords(table);
}

void rememberShownRecords(Object& query) {
    if (!isQuery(query)) return;
    for (const Owned<DBTABLE>& table : static_cast<const DBQUERY&>(query).tables) {
        const int rows = NUMBERRECORDSLINKED(*table);
        for (int row = 0; row < rows; ++row) {
            const bool shown = rows == 1 || !sharesKeysP(*table)
                                   ? ALLKEYSFILLEDP(*table, row)
                                   : ALLKEYSFILLEDP(*table, 0) && SOMETABLEVALUEFILLEDP(*table, row);
            if (!shown) continue;
            DBRECORD& record = recordAt(*table, table->currentRecord + row);
            record.opened.clear();
            for (const Owned<DBATTRIBUTE>& attribute : table->attributes) {
                record.opened.push_back(GETFIELDLINKVALUEPROC(*attribute, row));
            }
        }
    }
}

int recordCount(const std::vector<Object*>& links) {
    // The records of a table whose rows have keys of their own follow the lines of the others, where there are such.
    const DBTABLE* leading = leadingTable(links);
    const bool lines = leading && !keysInRowsP(*leading);
    size_t count = 0;
    for (const Object* link : links) {
        const auto& table = static_cast<const DBTABLE&>(*link);
        if (!lines || !keysInRowsP(table)) count = std::max(count, table.records.size());
    }
    return static_cast<int>(count);
}

int currentRecord(const std::vector<Object*>& links) {
    const DBTABLE* leading = leadingTable(links);
    return leading ? leading->currentRecord : 0;
}

void SETRECORDSINTOFIELDS(const std::vector<Object*>& links, int first) {
    std::vector<DBTABLE*> tables;
    for (Object* link : links) tables.push_back(static_cast<DBTABLE*>(link));
    if (!tables.empty()) scrollTo(tables, first);
}

ShownState::ShownState(Form& shown) : form(shown), modified(shown.modified), failuresBefore(failedReads) {
    form.pendingChanges.commit();
    if (!form.dbQuery || !isQuery(*form.dbQuery)) return;
    for (const Owned<DBTABLE>& table : static_cast<const DBQUERY&>(*form.dbQuery).tables) {
        windows.emplace_back(table.get(), *table);
        // Fields write into the records that they show, and a table may share some with what it has read.
        for (const Records* kept : {&table->records, table->lastRead ? &*table->lastRead : nullptr}) {
            for (const Ref<DBRECORD>& record : kept ? *kept : Records()) {
                Values values;
                for (size_t column = 0; column < record->count(); ++column) {
                    values.push_back(record->getValue(static_cast<int>(column)));
                }
                records.push_back({record, record->status, std::move(values)});
            }
        }
    }
}

bool ShownState::readFailed() const {
    return failedReads != failuresBefore;
}

void ShownState::restore() {
    const FormWatch alive(form);
    form.pendingChanges.rollBack();
    if (!alive) return;
    for (auto& [table, window] : windows) static_cast<RecordWindow&>(*table) = window;
    for (const KeptRecord& kept : records) {
        for (int column = 0; column < std::ssize(kept.values); ++column) {
            kept.record->setValue(kept.values[column], column);
        }
        kept.record->status = kept.status;
    }
    if (!modified) form.UNMODIFY();
}

/// A scroll bar without links has no records to move through, which needs no preparation.
void TABLE::CHECKNONLINKEDSCROLLTABLE(Form&) {}

}  // namespace vireo
