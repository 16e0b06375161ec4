// Saving a form writes its values to the linked tables.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/shown_records.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/trust.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "filler/document/tables/table.h"
#include "fquery/library/messages.h"
#include "fquery/links/query.h"

namespace vireo {
namespace {

/// A changed text in a field that holds only the beginning of what its column holds.
struct CutTextEdit {
    DBTABLE* table;
    size_t column;
    /// As the field shows it.
    std::string text;
    std::string fieldName;
    size_t storedLength;
};

/// Those that the save in progress has met and left as the database holds them, since the user has not been asked.
std::vector<CutTextEdit> unasked;

/// Of the fields in the column's run, the one that shows the text; else the first.
const FORMFIELD& fieldShowing(const DBTABLE& table, const DBATTRIBUTE& attribute, std::string_view text) {
    for (int row = 1; row < NUMBERRECORDSLINKED(table); ++row) {
        const FORMFIELD* field = GETFIELDAT(attribute, row);
        if (field && field->PRINTVALUE(field->value.get())->plainText() == text) return *field;
    }
    return *GETFIELDAT(attribute, 0);
}

/// Whether the user has let the field's text replace the longer one that the database holds.
bool mayReplaceWhole(DBTABLE& table, size_t column, const Value* held, const Value* stored) {
    if (textLength(stored) <= longestFieldText) return true;
    const DBATTRIBUTE& attribute = *table.attributes[column];
    const std::string text = GETFIELDAT(attribute, 0)->PRINTVALUE(held)->plainText();
    const auto sameEdit = [&](const auto& other) { return other.column == column && other.text == text; };
    const auto answer = std::find_if(table.replacements.begin(), table.replacements.end(), sameEdit);
    if (answer != table.replacements.end()) return answer->replace;
    if (std::none_of(unasked.begin(), unasked.end(),
                     [&](const CutTextEdit& edit) { return edit.table == &table && sameEdit(edit); })) {
        const std::string name = nameInMessages(fieldShowing(table, attribute, text));
        unasked.push_back({&table, column, text, name, textLength(stored)});
    }
    return false;
}

/// Has each column keep what the database holds, unless its field shows something else. So whatever reading has cut,
/// rounded or refused survives, also when the form has been saved and opened again in between. A changed text that
/// the field holds only the beginning of replaces the whole only once the user has agreed.
void keepUnedited(DBTABLE& table, Row& row, const std::vector<StoredCell>& cells) {
    for (size_t column = 0; column < std::min(table.attributes.size(), cells.size()); ++column) {
        const FORMFIELD* field = GETFIELDAT(*table.attributes[column], 0);
        ColumnValue& written = row[column];
        Value* stored = cells[column].value.get();
        if (!written.key && (!field || showsFetchedValue(*field, written.value.get(), stored) ||
                             !mayReplaceWhole(table, column, written.value.get(), stored))) {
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

/// What a table takes in once the transaction that wrote it has been committed.
using AfterCommit = std::vector<std::function<void()>>;

/// Writes the form's values to one table, inside a transaction that its caller ends.
using TableWriter = std::function<bool(AfterCommit&)>;

/// The rows of a form table whose rows each have their own key, or none, that have all their keys.
std::vector<Row> rowsToWrite(const DBTABLE& table) {
    std::vector<Row> rows;
    for (const Ref<DBRECORD>& record : table.records) {
        const std::optional<Row> row = rowOfRecord(table, *record);
        if (row && keysFilled(*row)) rows.push_back(*row);
    }
    return rows;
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
bool replaceRecords(DBTABLE& table, AfterCommit& afterCommit) {
    const Row keys = table.linkedRow(0);
    if (!keysAreExact(table, keys)) return false;
    const SqlResult stored = table.QUERYDB(keys);
    if (stored.failed) return false;
    table.lastRead ? adoptNewRecords(table, stored.records) : adoptStoredRecords(table, stored.records);
    // Until the new records are committed, the stored ones are what the database holds.
    setLastRead(table, stored.records);

    if (!table.DELETEDB(keys)) return false;
    for (const Ref<DBRECORD>& record : Records(table.records)) {
        if (!insertRecord(table, *record, stored.columns)) return false;
    }
    const SqlResult written = table.QUERYDB(keys);
    if (written.failed) return false;
    afterCommit.push_back([&table, records = written.records] { setLastRead(table, records); });
    return true;
}

bool mayWrite(const DBTABLE& table, Form& form) {
    return templateMayWriteP(form) || userAllowsWriting(form, table.dataSource.value_or(""), table.name());
}

bool writesBackP(const DBTABLE& table) {
    return table.updateMode && !table.connection.readOnly && table.databaseType == DatabaseType::odbc;
}

/// How the form's values go to a table; nothing when none of its rows has all its keys.
TableWriter writerFor(DBTABLE& table) {
    if (NUMBERRECORDSLINKED(table) == 1) {
        if (!ALLKEYSFILLEDP(table, 0)) return {};
        return [&table](AfterCommit&) { return writeRow(table, table.linkedRow(0)); };
    }
    storeShownRows(table);
    if (sharesKeysP(table)) {
        if (!ALLKEYSFILLEDP(table, 0)) return {};
        return [&table](AfterCommit& afterCommit) { return replaceRecords(table, afterCommit); };
    }
    std::vector<Row> rows = rowsToWrite(table);
    if (rows.empty()) return {};
    return [&table, rows = std::move(rows)](AfterCommit&) {
        return std::all_of(rows.begin(), rows.end(), [&](const Row& row) { return writeRow(table, row); });
    };
}

struct TableWrite {
    DBTABLE* table;
    TableWriter write;
};

/// The tables that one Save writes over one connection. They are written in one transaction, so that they stand or
/// fall together.
struct SourceWrite {
    Ref<DATABASE> database;
    std::vector<const DBTABLE*> tables;
    AfterCommit afterCommit;
};

std::string namesOf(const std::vector<const DBTABLE*>& tables) {
    std::string names;
    for (const DBTABLE* table : tables) names += (names.empty() ? "" : ", ") + table->name();
    return names;
}

/// Tells the user which of the tables the values reached, when there were several. Nothing else was changed.
void reportUnstored(const std::vector<const DBTABLE*>& stored, const std::vector<const DBTABLE*>& refused) {
    if (stored.size() + refused.size() < 2) return;
    if (stored.empty()) return DBDLLERRORMESSAGE(DatabaseText::nothingStored, {namesOf(refused)});
    DBDLLERRORMESSAGE(DatabaseText::partlyStored, {namesOf(stored), namesOf(refused)});
}

SourceWrite& sourceOf(std::vector<SourceWrite>& sources, const DBTABLE& table) {
    return *std::find_if(sources.begin(), sources.end(),
                         [&](const SourceWrite& source) { return source.database == table.database; });
}

/// Connects to each data source before anything is written, and groups the tables by their connection.
std::optional<std::vector<SourceWrite>> openSources(const std::vector<TableWrite>& writes) {
    std::vector<SourceWrite> sources;
    for (const TableWrite& write : writes) {
        if (!write.table->OPENDATABASE()) return std::nullopt;
        const bool known = std::any_of(sources.begin(), sources.end(), [&](const SourceWrite& source) {
            return source.database == write.table->database;
        });
        if (!known) sources.push_back({.database = write.table->database});
        sourceOf(sources, *write.table).tables.push_back(write.table);
    }
    return sources;
}

/// Writes the tables in their order, each data source in a transaction of its own, and commits only when all have
/// been written. So only a commit that fails can leave some data sources stored and others not; those after it are
/// rolled back. Whatever failed is shown once every transaction has ended, so that no box keeps other users waiting on
/// the locks of a write that has failed. A connection without autocommit leaves its transaction to the form's scripts.
bool writeTables(std::vector<SourceWrite>& sources, const std::vector<TableWrite>& writes) {
    HeldMessages failures;
    const auto begin = [](const SourceWrite& source) {
        return !source.database->autocommits() || source.database->beginTransaction();
    };
    size_t begun = 0;
    while (begun < sources.size() && begin(sources[begun])) ++begun;
    bool written = begun == sources.size();
    for (auto write = writes.begin(); written && write != writes.end(); ++write) {
        written = write->write(sourceOf(sources, *write->table).afterCommit);
    }

    std::vector<const DBTABLE*> stored, refused;
    for (size_t index = 0; index < sources.size(); ++index) {
        SourceWrite& source = sources[index];
        const bool ownTransaction = source.database->autocommits();
        if (!written) {
            if (ownTransaction && index < begun) source.database->rollBackOrLetGo();
        } else if (!ownTransaction || source.database->TRANSACTION(Completion::commit)) {
            for (const std::function<void()>& adopt : source.afterCommit) adopt();
            stored.insert(stored.end(), source.tables.begin(), source.tables.end());
            continue;
        } else {
            // It has rolled back by itself.
            written = false;
        }
        refused.insert(refused.end(), source.tables.begin(), source.tables.end());
    }
    failures.show();
    if (!refused.empty()) reportUnstored(stored, refused);
    return refused.empty();
}

/// No is the default, so that Enter keeps the database's text.
bool userLetsReplace(const CutTextEdit& edit) {
    const ScriptKeysBarred realKeysOnly;
    constexpr uint16_t flags = messageBox::yesNo | messageBox::iconQuestion | messageBox::defaultButton2;
    const std::string question =
        fillIn(LOADRCSTRING(Msg::replaceLongerText), edit.fieldName, longestFieldText, edit.storedLength);
    return vireoMessageBox(_HMAINWND, question, _SZAPPNAME, flags, generalHelp, _HELPFILENAME) == MessageButton::yes;
}

/// Once the save has been committed, so that no table waits for the answers: asks about the changed texts that it has
/// left as the database holds them, and writes again the tables whose texts the user lets replace the whole.
bool replaceWholeTexts(const std::vector<TableWrite>& writes) {
    std::vector<TableWrite> again;
    for (const CutTextEdit& edit : std::exchange(unasked, {})) {
        const bool replace = userLetsReplace(edit);
        edit.table->replacements.push_back({edit.column, edit.text, replace});
        const auto ofTable = [&](const TableWrite& write) { return write.table == edit.table; };
        if (replace && std::none_of(again.begin(), again.end(), ofTable)) {
            again.push_back(*std::find_if(writes.begin(), writes.end(), ofTable));
        }
    }
    if (again.empty()) return true;
    std::optional<std::vector<SourceWrite>> sources = openSources(again);
    return sources && writeTables(*sources, again);
}

}  // namespace

bool closeQuery(Object& query, Form& form) {
    std::vector<TableWrite> writes;
    for (const Owned<DBTABLE>& table : static_cast<DBQUERY&>(query).tables) {
        if (!writesBackP(*table)) continue;
        if (!mayWrite(*table, form)) {
            // A form that is kept in the database alone has then not been saved at all.
            if (!form.options.saveToFile) return false;
            continue;
        }
        if (TableWriter write = writerFor(*table)) writes.push_back({table.get(), std::move(write)});
    }
    if (writes.empty()) return true;

    const WaitCursor wait;
    std::optional<std::vector<SourceWrite>> sources = openSources(writes);
    if (!sources) {
        std::vector<const DBTABLE*> tables;
        for (const TableWrite& write : writes) tables.push_back(write.table);
        reportUnstored({}, tables);
        return false;
    }
    unasked.clear();
    return writeTables(*sources, writes) && replaceWholeTexts(writes);
}

}  // namespace vireo
