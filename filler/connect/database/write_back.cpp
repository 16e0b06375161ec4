// Saving a form writes its values to the linked tables: the columns that the form has changed since it read their
// records, or since it was opened, and nothing else.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/record_changes.h"
#include "filler/connect/database/shown_records.h"
#include "filler/connect/database/stored_texts.h"
#include "filler/connect/database/write_plan.h"
#include "filler/connect/database/written_lines.h"
#include "filler/connect/scripting/trust.h"
#include "filler/document/form/form.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "fquery/library/messages.h"
#include "fquery/links/query.h"

namespace vireo {
namespace {

/// The form's record for one of its rows, made when there is none.
Ref<DBRECORD> recordOfRow(DBTABLE& table, size_t index) {
    while (table.records.size() <= index) {
        table.records.push_back(makeRef<DBRECORD>(RecordStatus::added, table.attributes.size()));
    }
    return table.records[index];
}

/// Once the record has been written: the form takes the record to hold what it has stored in those columns, or with
/// `whole` in all of them.
void takeWritten(DBRECORD& record, const Row& row, const DBRECORD& stored, const std::vector<size_t>& written,
                 bool whole) {
    if (whole) {
        record.cells = stored.cells;
        record.opened.clear();
        return;
    }
    for (const size_t column : written) {
        if (!record.cells.empty() && column < record.cells.size() && column < stored.cells.size()) {
            record.cells[column] = stored.cells[column];
        } else if (column < record.opened.size()) {
            record.opened[column] = row[column].value;
        }
    }
}

/// Whether the form knew the record under the row's keys. Undo may bring back the keys that it replaced.
bool readUnderKeys(const DBTABLE& table, const Row& row, const DBRECORD& record) {
    for (size_t column = 0; column < table.attributes.size(); ++column) {
        const FORMFIELD* field = fieldOfColumn(table, column);
        if (row[column].key && field &&
            !showsFetchedValue(*field, row[column].value.get(), baselineValue(record, column))) {
            return false;
        }
    }
    return true;
}

Values valuesOf(const Row& row, const std::vector<size_t>& columns) {
    Values values;
    for (const size_t column : columns) values.push_back(row[column].value);
    return values;
}

/// Leaves in `row` the columns that the save writes to the record that the database holds as `now`, and has the
/// others stay as they are. Which columns those are.
std::vector<size_t> settleColumns(DBTABLE& table, Row& row, const Ref<DBRECORD>& record, const DBRECORD& now) {
    const size_t columns = std::min(table.attributes.size(), now.cells.size());
    const auto stay = [&](size_t column) {
        row[column].kept = now.cells[column];
        row[column].stays = true;
    };
    const bool known = knownP(record.get()) && readUnderKeys(table, row, *record);
    std::vector<size_t> conflicts;
    for (size_t column = 0; column < columns; ++column) {
        if (row[column].key) continue;
        const FORMFIELD* field = fieldOfColumn(table, column);
        const Value* held = row[column].value.get();
        // Without a record that it has read, the form has changed what it does not show as the database holds it.
        const bool changed = known ? changedP(table, column, held, *record)
                                   : field && !showsFetchedValue(*field, held, now.getValue(static_cast<int>(column)));
        if (!changed) {
            stay(column);
        } else if (known && storedChangedP(table, column, *record, now.cells[column])) {
            conflicts.push_back(column);
        }
    }
    if (!conflicts.empty() && !overwrites(table, *record, &now, valuesOf(row, conflicts), recordName(table, row),
                                          fieldNamesOf(table, conflicts, 0))) {
        std::for_each(conflicts.begin(), conflicts.end(), stay);
    }
    std::vector<size_t> written;
    for (size_t column = 0; column < columns; ++column) {
        if (row[column].key || row[column].stays) continue;
        storeText(table, column, row[column], now.cells[column]);
        if (!row[column].stays) written.push_back(column);
    }
    return written;
}

/// A record that is stored anew or again takes the texts that the form read of it as they were read, and the user's
/// changes among them; without, those that other links of its fields have read, as a look-up does.
void writeTextsAsRead(DBTABLE& table, Row& row, const Ref<DBRECORD>& record) {
    const auto index = std::find(table.records.begin(), table.records.end(), record) - table.records.begin();
    for (size_t column = 0; column < row.size(); ++column) {
        if (row[column].key || !fieldOfColumn(table, column) || !row[column].value) continue;
        if (column >= record->cells.size()) {
            keepTextReadByLinks(table, column, static_cast<int>(index) - table.currentRecord, row[column]);
        } else if (changedP(table, column, row[column].value.get(), *record)) {
            storeText(table, column, row[column], record->cells[column]);
        } else {
            keepReadText(row[column], record->cells[column]);
        }
    }
}

/// Whether a record that someone else has deleted since the form read it is stored again: only with the user's
/// changes, and the user's yes.
bool restoresDeleted(DBTABLE& table, const Row& row, const DBRECORD& record) {
    std::vector<size_t> changed;
    for (size_t column = 0; column < table.attributes.size(); ++column) {
        if (changedP(table, column, row[column].value.get(), record)) changed.push_back(column);
    }
    return !changed.empty() && overwrites(table, record, nullptr, valuesOf(row, changed), recordName(table, row), "");
}

/// For a record with all its keys, whose values are in `row`. `record` is what the form knew of it.
std::optional<Plan> planRecord(DBTABLE& table, Row row, const Ref<DBRECORD>& record) {
    if (!keysAreExact(table, row)) return std::nullopt;
    Plan plan;
    if (!hasKeysP(table)) {
        plan.statements.push_back([&table, row] { return table.WRITEDB(row); });
        return plan;
    }
    const SqlResult stored = table.QUERYDB(row);
    if (stored.failed) return std::nullopt;

    const bool whole = !knownP(record.get()) || !readUnderKeys(table, row, *record);
    std::vector<size_t> written;
    if (stored.records.size() == 1) {
        written = settleColumns(table, row, record, *stored.records.front());
        if (written.empty()) return plan;
    } else {
        const bool readHere = !record->cells.empty() && readUnderKeys(table, row, *record);
        if (stored.records.empty() && readHere && !restoresDeleted(table, row, *record)) return plan;
        for (size_t column = 0; column < table.attributes.size(); ++column) written.push_back(column);
        writeTextsAsRead(table, row, record);
    }
    plan.statements.push_back([&table, row] { return table.WRITEDB(row); });
    plan.rereads.push_back([&table, row, record, written, whole](AfterCommit& afterCommit) {
        const SqlResult stored = table.QUERYDB(row);
        if (stored.failed) return false;
        if (stored.records.size() == 1) {
            const Ref<DBRECORD> now = stored.records.front();
            const auto adopt = [&table, row, record, written, whole, now] {
                takeWritten(*record, row, *now, written, whole);
                forgetOverwrites(table);
            };
            const auto held = [&table, row, now]() -> std::optional<bool> {
                const SqlResult found = table.QUERYDB(row);
                if (found.failed) return std::nullopt;
                return sameLines(found.records, {now});
            };
            afterCommit.push_back({&table, {adopt, held, {record}}});
        }
        return true;
    });
    return plan;
}

/// How the form's values go to a table; nothing when none of its rows has all its keys.
Planner plannerFor(DBTABLE& table) {
    if (NUMBERRECORDSLINKED(table) == 1) {
        if (!ALLKEYSFILLEDP(table, 0)) return {};
        return [&table] { return planRecord(table, table.linkedRow(0), recordOfRow(table, 0)); };
    }
    storeShownRows(table);
    if (sharesKeysP(table)) {
        if (!ALLKEYSFILLEDP(table, 0)) return {};
        return [&table] { return planLines(table); };
    }
    // Each row has keys of its own.
    Records records;
    for (const Ref<DBRECORD>& record : table.records) {
        const std::optional<Row> row = rowOfRecord(table, *record);
        if (row && keysFilled(*row)) records.push_back(record);
    }
    if (records.empty()) return {};
    return [&table, records]() -> std::optional<Plan> {
        Plan plan;
        for (const Ref<DBRECORD>& record : records) {
            std::optional<Plan> own = planRecord(table, *rowOfRecord(table, *record), record);
            if (!own) return std::nullopt;
            plan.append(std::move(*own));
        }
        return plan;
    };
}

bool mayWrite(const DBTABLE& table, Form& form) {
    return templateMayWriteP(form) || userAllowsWriting(form, table.dataSource.value_or(""), table.name());
}

bool writesBackP(const DBTABLE& table) {
    return table.updateMode && !table.connection.readOnly && table.databaseType == DatabaseType::odbc;
}

struct TableWrite {
    DBTABLE* table;
    Planner plan;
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

std::vector<const DBTABLE*> tablesOf(const std::vector<TableWrite>& writes) {
    std::vector<const DBTABLE*> tables;
    for (const TableWrite& write : writes) tables.push_back(write.table);
    return tables;
}

/// Tells the user that the server may have stored the form's values in some of the tables, and what became of the
/// others.
void reportUnconfirmed(const std::vector<const DBTABLE*>& stored, const std::vector<const DBTABLE*>& unconfirmed,
                       const std::vector<const DBTABLE*>& refused) {
    std::string text = fillIn(LOADDRCSTRING(DatabaseText::mayBeStored), namesOf(unconfirmed));
    if (!stored.empty()) text += " " + fillIn(LOADDRCSTRING(DatabaseText::storedIn), namesOf(stored));
    if (!refused.empty()) text += " " + fillIn(LOADDRCSTRING(DatabaseText::notChangedIn), namesOf(refused));
    DBERRORMESSAGESTRING(text, LOADDRCSTRING(DatabaseText::databaseError));
}

/// Before a save works out what it writes: whether the last save whose commit the server did not answer was stored
/// after all, which the form then takes in. False when a table cannot be read; the user has been told why.
bool settleUnconfirmed(DBTABLE& table) {
    const auto shown = [&table](const Ref<DBRECORD>& record) {
        return std::count(table.records.begin(), table.records.end(), record) > 0;
    };
    while (!table.unconfirmed.empty()) {
        const WrittenState& state = table.unconfirmed.front();
        // Records that the form has read since stand for what the database held then.
        if (std::all_of(state.records.begin(), state.records.end(), shown)) {
            const std::optional<bool> held = state.held();
            if (!held) return false;
            if (*held) state.adopt();
        }
        table.unconfirmed.erase(table.unconfirmed.begin());
    }
    return true;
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

/// Works out the statements of one table and runs them. False when something failed, or when someone else has stored
/// what the user is to be asked about first.
bool writeTable(const TableWrite& write, AfterCommit& afterCommit) {
    std::optional<Plan> plan = write.plan();
    if (!plan || conflictsPending()) return false;
    return std::all_of(plan->statements.begin(), plan->statements.end(), [](const auto& run) { return run(); }) &&
           std::all_of(plan->rereads.begin(), plan->rereads.end(), [&](const auto& run) { return run(afterCommit); });
}

enum class Outcome { written, failed, askFirst };

/// Writes the tables in their order, each data source in a transaction of its own, and commits only when all have
/// been written. So only a commit that fails can leave some data sources stored and others not; those after it are
/// rolled back. Whatever failed is shown once every transaction has ended, so that no box keeps other users waiting on
/// the locks of a write that has failed. A connection without autocommit leaves its transaction to the form's scripts.
Outcome writeTables(std::vector<SourceWrite>& sources, const std::vector<TableWrite>& writes) {
    HeldMessages failures;
    const auto begin = [](const SourceWrite& source) {
        return !source.database->autocommits() || source.database->beginTransaction();
    };
    size_t begun = 0;
    while (begun < sources.size() && begin(sources[begun])) ++begun;
    bool written = begun == sources.size();
    for (auto write = writes.begin(); written && write != writes.end(); ++write) {
        written = writeTable(*write, sourceOf(sources, *write->table).afterCommit);
    }
    const bool askFirst = conflictsPending();

    std::vector<const DBTABLE*> stored, unconfirmed, refused;
    for (size_t index = 0; index < sources.size(); ++index) {
        SourceWrite& source = sources[index];
        const bool ownTransaction = source.database->autocommits();
        if (!written) {
            if (ownTransaction && index < begun) source.database->rollBackOrLetGo();
        } else if (!ownTransaction || source.database->TRANSACTION(Completion::commit)) {
            for (const Adoption& adoption : source.afterCommit) adoption.state.adopt();
            stored.insert(stored.end(), source.tables.begin(), source.tables.end());
            continue;
        } else if (source.database->commitUnconfirmed()) {
            // The server may commit it yet: the next save finds out whether it has.
            for (Adoption& adoption : source.afterCommit) adoption.table->unconfirmed.push_back(adoption.state);
            unconfirmed.insert(unconfirmed.end(), source.tables.begin(), source.tables.end());
            written = false;
            continue;
        } else {
            // It has rolled back by itself.
            written = false;
        }
        refused.insert(refused.end(), source.tables.begin(), source.tables.end());
        source.afterCommit.clear();
    }
    failures.show();
    if (askFirst) return Outcome::askFirst;
    if (!unconfirmed.empty()) {
        reportUnconfirmed(stored, unconfirmed, refused);
    } else if (!refused.empty()) {
        reportUnstored(stored, refused);
    }
    return refused.empty() && unconfirmed.empty() ? Outcome::written : Outcome::failed;
}

/// Before anything is written: works out each table's statements, and asks about what others have stored since the
/// form read it. False when that failed; the user has been told why.
bool planAndAsk(const std::vector<TableWrite>& writes) {
    forgetConflicts();
    for (const TableWrite& write : writes) {
        if (!write.plan()) {
            forgetConflicts();
            reportUnstored({}, tablesOf(writes));
            return false;
        }
    }
    askAboutConflicts();
    return true;
}

/// Asks first, and writes then. When someone else has stored something meanwhile that the user must be asked about,
/// nothing is written, and it begins again.
bool askAndWrite(std::vector<SourceWrite>& sources, const std::vector<TableWrite>& writes) {
    for (;;) {
        if (!planAndAsk(writes)) return false;
        const Outcome outcome = writeTables(sources, writes);
        if (outcome != Outcome::askFirst) return outcome == Outcome::written;
    }
}

/// Once the save has been committed, so that no table waits for the answers: asks about the changed texts that it has
/// left as the database holds them, and writes again the tables whose texts the user lets replace what it holds.
bool replaceWholeTexts(const std::vector<TableWrite>& writes) {
    std::vector<TableWrite> again;
    for (const CutTextEdit& edit : takeUnaskedTexts()) {
        const bool replace = userLetsReplace(edit);
        edit.table->replacements.push_back({edit.column, edit.text, replace});
        const auto ofTable = [&](const TableWrite& write) { return write.table == edit.table; };
        if (replace && std::none_of(again.begin(), again.end(), ofTable)) {
            again.push_back(*std::find_if(writes.begin(), writes.end(), ofTable));
        }
    }
    if (again.empty()) return true;
    std::optional<std::vector<SourceWrite>> sources = openSources(again);
    return sources && askAndWrite(*sources, again);
}

}  // namespace

bool sameLines(const Records& some, const Records& others) {
    std::vector<bool> matched(others.size());
    for (const Ref<DBRECORD>& line : some) {
        size_t index = 0;
        while (index < others.size() && (matched[index] || !others[index]->storedAlike(*line))) ++index;
        if (index == others.size()) return false;
        matched[index] = true;
    }
    return some.size() == others.size();
}

bool keysAreExact(const DBTABLE& table, const Row& row) {
    const bool exact = std::none_of(row.begin(), row.end(), [&](const ColumnValue& column) {
        return column.key && std::count(table.inexactKeys.begin(), table.inexactKeys.end(), column.value) > 0;
    });
    if (!exact) DBDLLERRORMESSAGE(DatabaseText::keyNotRepresentable);
    return exact;
}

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

bool closeQuery(Object& query, Form& form) {
    std::vector<TableWrite> writes;
    for (const Owned<DBTABLE>& table : static_cast<DBQUERY&>(query).tables) {
        if (!writesBackP(*table)) continue;
        if (!mayWrite(*table, form)) {
            // A form that is kept in the database alone has then not been saved at all.
            if (!form.options.saveToFile) return false;
            continue;
        }
        if (Planner plan = plannerFor(*table)) writes.push_back({table.get(), std::move(plan)});
    }
    if (writes.empty()) return true;

    const WaitCursor wait;
    std::optional<std::vector<SourceWrite>> sources = openSources(writes);
    if (!sources) {
        reportUnstored({}, tablesOf(writes));
        return false;
    }
    const bool settled = std::all_of(writes.begin(), writes.end(),
                                     [](const TableWrite& write) { return settleUnconfirmed(*write.table); });
    if (!settled) {
        reportUnstored({}, tablesOf(writes));
        return false;
    }
    takeUnaskedTexts();
    return askAndWrite(*sources, writes) && replaceWholeTexts(writes);
}

}  // namespace vireo
