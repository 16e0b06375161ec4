// Saving a form writes its values to the linked tables: the columns that the form has changed since it read their
// records, or since it was opened, and nothing else.

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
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
#include "platform/system/code_page.h"

namespace vireo {
namespace {

// Texts that the field does not show whole.

/// A changed text in a field that does not show all that its column holds: only the beginning of a longer text, or
/// "?" for characters that the code page lacks.
struct CutTextEdit {
    DBTABLE* table;
    size_t column;
    /// As the field shows it.
    std::string text;
    std::string fieldName;
    size_t storedLength;
    /// The characters that the field cannot show and the change would replace; empty for a text longer than the field.
    std::string lost;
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

/// Whether the user has let the field's text replace what the database holds.
bool mayReplace(DBTABLE& table, size_t column, const std::string& text, size_t storedLength, const std::string& lost) {
    const auto sameEdit = [&](const auto& other) { return other.column == column && other.text == text; };
    const auto answer = std::find_if(table.replacements.begin(), table.replacements.end(), sameEdit);
    if (answer != table.replacements.end()) return answer->replace;
    if (std::none_of(unasked.begin(), unasked.end(),
                     [&](const CutTextEdit& edit) { return edit.table == &table && sameEdit(edit); })) {
        const std::string name = nameInMessages(fieldShowing(table, *table.attributes[column], text));
        unasked.push_back({&table, column, text, name, storedLength, lost});
    }
    return false;
}

bool lostInField(std::string_view character) {
    return character != "?" && platform::fromUtf8(character) == "?";
}

std::string namesOfCharacters(const std::vector<std::string_view>& characters) {
    std::string names;
    for (const std::string_view character : characters) {
        if (!lostInField(character)) continue;
        std::array<char, 16> name;
        std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(platform::firstCharacter(character)));
        names += (names.empty() ? "" : ", ") + std::string(name.data());
    }
    return names;
}

/// A stored text with an edit in it.
struct MergedEdit {
    /// UTF-8.
    std::string text;
    /// The characters that the field could not show and the edit replaces.
    std::string lost;
};

/// Makes in `stored` the edit that turned `before`, the field's text for it, into `after`. Where each character of the
/// stored text has one in the field, what the edit leaves alone stays as it is stored.
MergedEdit mergedEdit(std::string_view stored, std::string_view before, std::string_view after) {
    const std::vector<std::string_view> characters = platform::splitUtf8(stored);
    if (platform::fromUtf8(stored) != before) return {platform::toUtf8(after), namesOfCharacters(characters)};
    const size_t kept = std::min(before.size(), after.size());
    size_t prefix = 0, suffix = 0;
    while (prefix < kept && before[prefix] == after[prefix]) ++prefix;
    while (suffix < kept - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;

    const auto join = [&](size_t from, size_t to) {
        std::string text;
        for (size_t index = from; index < to; ++index) text += characters[index];
        return text;
    };
    const size_t replacedEnd = before.size() - suffix;
    return {join(0, prefix) + platform::toUtf8(after.substr(prefix, after.size() - suffix - prefix)) +
                join(replacedEnd, before.size()),
            namesOfCharacters({characters.begin() + static_cast<ptrdiff_t>(prefix),
                               characters.begin() + static_cast<ptrdiff_t>(replacedEnd)})};
}

bool isText(const Value* value) {
    return as<StringValue>(value) || as<MultiParagraph>(value);
}

/// A changed text goes to its column whole, or into what the column holds. Where the field holds only the beginning
/// of the stored text, or shows "?" for characters that it replaces, the database keeps its text unless the user has
/// agreed.
void storeText(DBTABLE& table, size_t column, ColumnValue& written, const StoredCell& stored) {
    const FORMFIELD& field = *GETFIELDAT(*table.attributes[column], 0);
    const std::string text = field.PRINTVALUE(written.value.get())->plainText();
    const auto keepStored = [&] {
        written.kept = stored;
        written.stays = true;
    };
    if (textLength(stored.value.get()) > longestFieldText) {
        if (!mayReplace(table, column, text, textLength(stored.value.get()), "")) keepStored();
        return;
    }
    if (stored.exact || stored.binary || !stored.bytes || !isText(stored.value.get())) return;
    const MergedEdit edit = mergedEdit(*stored.bytes, shownText(field, stored.value.get()), text);
    if (!edit.lost.empty() && !mayReplace(table, column, text, 0, edit.lost)) return keepStored();
    written.kept = StoredCell{edit.text, false, written.value};
}

// What the form knew of a record, and what has changed since.

/// What the form took the record to hold in a column: as it read it, or as it showed it when it was opened.
Value* baselineValue(const DBRECORD& record, size_t column) {
    if (!record.cells.empty()) return column < record.cells.size() ? record.cells[column].value.get() : nullptr;
    return column < record.opened.size() ? record.opened[column].get() : nullptr;
}

bool knownP(const DBRECORD* record) {
    return record && (!record->cells.empty() || !record->opened.empty());
}

const FORMFIELD* fieldOfColumn(const DBTABLE& table, size_t column) {
    return column < table.attributes.size() ? GETFIELDAT(*table.attributes[column], 0) : nullptr;
}

/// Whether the user, a formula or a script has changed a column since.
bool changedP(const DBTABLE& table, size_t column, const Value* held, const DBRECORD& baseline) {
    const FORMFIELD* field = fieldOfColumn(table, column);
    return field && !table.attributes[column]->key && !showsFetchedValue(*field, held, baselineValue(baseline, column));
}

/// Whether the database holds something else in the column than the form took it to hold.
bool storedChangedP(const DBTABLE& table, size_t column, const DBRECORD& baseline, const StoredCell& now) {
    if (!baseline.cells.empty()) return column < baseline.cells.size() && baseline.cells[column].bytes != now.bytes;
    const FORMFIELD* field = fieldOfColumn(table, column);
    return field && !showsFetchedValue(*field, baselineValue(baseline, column), now.value.get());
}

// Questions about what others have stored.

/// A record that someone else has changed since the form read it, in columns that the save would write.
struct Conflict {
    DBTABLE* table;
    const DBRECORD* record;
    std::string storedNow;
    /// As the user knows it.
    std::string recordName;
    /// The fields of those columns; empty when the record is no longer there.
    std::string fieldNames;
};

/// Those that the save in progress has met, which the user is to be asked about before anything is written.
std::vector<Conflict> unansweredConflicts;

std::string contentsOf(const DBRECORD* record) {
    std::string contents;
    for (const StoredCell& cell : record ? record->cells : std::vector<StoredCell>()) {
        contents += cell.bytes ? std::to_string(cell.bytes->size()) + ":" + *cell.bytes : "-";
    }
    return contents;
}

/// Whether the form's values are to replace what someone else has stored in the record, or has deleted. Until the
/// user has been asked, they are not. Where the form's scripts end the transactions, what the database holds may be
/// the form's own uncommitted work, or its last save rolled back, so the form's values replace it as before.
bool overwrites(DBTABLE& table, const DBRECORD& baseline, const DBRECORD* now, std::string recordName,
                std::string fieldNames) {
    if (table.database && !table.database->autocommits()) return true;
    const std::string storedNow = contentsOf(now);
    for (const OverwriteAnswer& answer : table.overwrites) {
        if (answer.record == &baseline && answer.storedNow == storedNow) return answer.overwrite;
    }
    unansweredConflicts.push_back({&table, &baseline, storedNow, std::move(recordName), std::move(fieldNames)});
    return false;
}

/// Once the form's values have replaced what others had stored, the form knows what the database holds, and a yes
/// holds no longer.
void forgetOverwrites(DBTABLE& table) {
    std::erase_if(table.overwrites, [](const OverwriteAnswer& answer) { return answer.overwrite; });
}

std::string keysOf(const Row& row) {
    std::string keys;
    for (const ColumnValue& column : row) {
        if (column.key) keys += (keys.empty() ? "" : ", ") + column.name + " " + Value::printText(column.value.get());
    }
    return keys;
}

std::string fieldNamesOf(const DBTABLE& table, const std::vector<size_t>& columns, int row) {
    std::string names;
    for (const size_t column : columns) {
        const FORMFIELD* field = GETFIELDAT(*table.attributes[column], row);
        if (!field) field = fieldOfColumn(table, column);
        names += (names.empty() ? "" : ", ") + (field ? nameInMessages(*field) : table.attributes[column]->name());
    }
    return names;
}

/// No is the default, so that Enter keeps what the database holds.
bool userLetsOverwrite(const Conflict& conflict) {
    const ScriptKeysBarred realKeysOnly;
    constexpr uint16_t flags = messageBox::yesNo | messageBox::iconQuestion | messageBox::defaultButton2;
    const std::string question =
        conflict.fieldNames.empty()
            ? fillIn(LOADRCSTRING(Msg::recordDeleted), conflict.recordName)
            : fillIn(LOADRCSTRING(Msg::recordChanged), conflict.recordName, conflict.fieldNames);
    return vireoMessageBox(_HMAINWND, question, _SZAPPNAME, flags, generalHelp, _HELPFILENAME) == MessageButton::yes;
}

// The statements of a save.

/// Tells the user when they are not.
bool keysAreExact(const DBTABLE& table, const Row& row) {
    const bool exact = std::none_of(row.begin(), row.end(), [&](const ColumnValue& column) {
        return column.key && std::count(table.inexactKeys.begin(), table.inexactKeys.end(), column.value) > 0;
    });
    if (!exact) DBDLLERRORMESSAGE(DatabaseText::keyNotRepresentable);
    return exact;
}

/// What a table takes in once the transaction that wrote it has been committed.
using AfterCommit = std::vector<std::function<void()>>;

/// The statements that bring a table to what the form shows, worked out from what the database holds.
struct Plan {
    std::vector<std::function<bool()>> statements;
    /// Run after them in the same transaction: they read what was stored, for the next save to start from.
    std::vector<std::function<bool(AfterCommit&)>> rereads;

    void append(Plan&& other) {
        std::move(other.statements.begin(), other.statements.end(), std::back_inserter(statements));
        std::move(other.rereads.begin(), other.rereads.end(), std::back_inserter(rereads));
    }
};

/// Works out what a save writes to one table. Nothing when that fails, and the user has been told why.
using Planner = std::function<std::optional<Plan>()>;

/// The form's record for one of its rows, made when there is none.
Ref<DBRECORD> recordOfRow(DBTABLE& table, size_t index) {
    while (table.records.size() <= index) {
        table.records.push_back(makeRef<DBRECORD>(RecordStatus::added, table.attributes.size()));
    }
    return table.records[index];
}

/// Once the record has been written: the form takes the record to hold what it has stored in those columns.
void takeWritten(DBRECORD& record, const Row& row, const DBRECORD& stored, const std::vector<size_t>& written) {
    if (!knownP(&record)) {
        record.cells = stored.cells;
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

    std::vector<size_t> written;
    if (stored.records.size() == 1) {
        const DBRECORD& now = *stored.records.front();
        const bool known = knownP(record.get());
        std::vector<size_t> conflicts;
        for (size_t column = 0; column < std::min(table.attributes.size(), now.cells.size()); ++column) {
            ColumnValue& value = row[column];
            if (value.key) continue;
            const FORMFIELD* field = fieldOfColumn(table, column);
            const bool changed = known ? changedP(table, column, value.value.get(), *record)
                                       : field && !showsFetchedValue(*field, value.value.get(), now.getValue(column));
            if (!changed) {
                value.kept = now.cells[column];
                value.stays = true;
            } else if (known && storedChangedP(table, column, *record, now.cells[column])) {
                conflicts.push_back(column);
            }
        }
        if (!conflicts.empty() &&
            !overwrites(table, *record, &now, fillIn(LOADRCSTRING(Msg::recordOfTable), table.name(), keysOf(row)),
                        fieldNamesOf(table, conflicts, 0))) {
            for (const size_t column : conflicts) {
                row[column].kept = now.cells[column];
                row[column].stays = true;
            }
        }
        for (size_t column = 0; column < std::min(table.attributes.size(), now.cells.size()); ++column) {
            if (row[column].key || row[column].stays) continue;
            storeText(table, column, row[column], now.cells[column]);
            if (!row[column].stays) written.push_back(column);
        }
        if (written.empty()) return plan;
    } else {
        for (size_t column = 0; column < table.attributes.size(); ++column) written.push_back(column);
    }
    plan.statements.push_back([&table, row] { return table.WRITEDB(row); });
    plan.rereads.push_back([&table, row, record, written](AfterCommit& afterCommit) {
        const SqlResult stored = table.QUERYDB(row);
        if (stored.failed) return false;
        if (stored.records.size() == 1) {
            afterCommit.push_back([&table, row, record, written, now = stored.records.front()] {
                takeWritten(*record, row, *now, written);
                forgetOverwrites(table);
            });
        }
        return true;
    });
    return plan;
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

// The lines of a form table whose rows share their keys.

bool isLineColumn(const DBTABLE& table, size_t column) {
    return column < table.attributes.size() && spansCellsP(*table.attributes[column]) && !table.attributes[column]->key;
}

/// Whether a form file showed the line as the database holds it.
bool showedLine(const DBTABLE& table, const DBRECORD& record, const DBRECORD& line) {
    for (size_t column = 0; column < line.cells.size(); ++column) {
        if (isLineColumn(table, column) && storedChangedP(table, column, record, line.cells[column])) return false;
    }
    return true;
}

/// Of the lines that nothing else stands for, the one that someone else has most likely made of the record: the
/// one that still holds what the record held in the most columns, at least in half of them.
std::optional<size_t> likeliestLine(const DBTABLE& table, const DBRECORD& record, const Records& lines,
                                    const std::vector<bool>& taken) {
    std::optional<size_t> best;
    int bestMatches = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        int columns = 0, matches = 0;
        for (size_t column = 0; column < lines[index]->cells.size(); ++column) {
            if (!isLineColumn(table, column)) continue;
            ++columns;
            matches += !storedChangedP(table, column, record, lines[index]->cells[column]);
        }
        if (!taken[index] && matches > bestMatches && 2 * matches >= columns) {
            std::tie(best, bestMatches) = std::pair(index, matches);
        }
    }
    return best;
}

/// A line exactly as the database holds it, to find it by.
Row rowOfLine(const DBRECORD& line, const std::vector<ResultColumn>& columns) {
    Row row;
    for (size_t column = 0; column < std::min(line.cells.size(), columns.size()); ++column) {
        row.push_back({.name = columns[column].name, .kept = line.cells[column], .stays = true});
    }
    return row;
}

/// A line with the form's values in the `changed` columns, and else what `line` holds; without `line`, the form's
/// values and nothing in the columns that the link does not know.
Row changedLine(DBTABLE& table, const DBRECORD& record, const DBRECORD* line, const std::vector<ResultColumn>& columns,
                const std::vector<size_t>& changed) {
    Row row = table.linkedRow(0);
    const size_t count = line ? std::min(line->cells.size(), columns.size()) : row.size();
    for (size_t column = 0; column < count; ++column) {
        if (column >= row.size()) {
            row.push_back({.name = columns[column].name, .kept = line->cells[column], .stays = true});
            continue;
        }
        ColumnValue& value = row[column];
        if (std::count(changed.begin(), changed.end(), column) > 0) {
            value.value = record.getValue(static_cast<int>(column));
            if (line) storeText(table, column, value, line->cells[column]);
        } else if (line) {
            value.kept = line->cells[column];
            value.stays = true;
        } else if (spansCellsP(*table.attributes[column])) {
            value.value = record.getValue(static_cast<int>(column));
        }
    }
    return row;
}

/// What a save does to one line of the database: `replacement` takes the place of `line`, or it goes.
struct LineChange {
    Ref<DBRECORD> record;
    /// Null for a line that is added.
    Ref<DBRECORD> line;
    std::optional<Row> replacement;
    /// The columns that the replacement writes.
    std::vector<size_t> written;
};

/// Changes the lines that hold what `line` holds. The database may hold several such lines, which no statement tells
/// apart: then they all go, and those that stay are added again.
bool changeLines(DBTABLE& table, const Records& lines, const std::vector<ResultColumn>& columns,
                 const std::vector<LineChange>& changes) {
    const DBRECORD& line = *changes.front().line;
    const Row match = rowOfLine(line, columns);
    const auto copies =
        std::count_if(lines.begin(), lines.end(), [&](const Ref<DBRECORD>& other) { return other->storedAlike(line); });
    if (copies == 1) {
        const LineChange& change = changes.front();
        return (change.replacement ? table.UPDATEDB(*change.replacement, match) : table.DELETEDB(match, true))
            .has_value();
    }
    if (!table.DELETEDB(match, true)) return false;
    for (auto kept = copies - std::ssize(changes); kept > 0; --kept) {
        if (!table.INSERTDB(match)) return false;
    }
    return std::all_of(changes.begin(), changes.end(), [&](const LineChange& change) {
        return !change.replacement || table.INSERTDB(*change.replacement).has_value();
    });
}

/// Once the lines have been written, the form takes each of its records to hold what it has stored.
void takeWrittenLines(DBTABLE& table, const std::vector<LineChange>& changes, const Records& stored) {
    std::vector<bool> taken(stored.size());
    for (const LineChange& change : changes) {
        DBRECORD& record = *change.record;
        if (!change.replacement) {
            record.cells.clear();
            record.opened.clear();
            continue;
        }
        const auto holdsWritten = [&](size_t index) {
            const DBRECORD& line = *stored[index];
            for (size_t column = 0; column < line.cells.size(); ++column) {
                const bool wasWritten = std::count(change.written.begin(), change.written.end(), column) > 0;
                if (wasWritten ? !showsFetchedValue(*fieldOfColumn(table, column), record.getValue(column),
                                                    line.getValue(column))
                               : change.line && line.cells[column].bytes != change.line->cells[column].bytes) {
                    return false;
                }
            }
            return true;
        };
        size_t index = 0;
        while (index < stored.size() && (taken[index] || !holdsWritten(index))) ++index;
        if (index == stored.size()) {
            // It shows what it has stored, as a form file would.
            record.cells.clear();
            record.opened.clear();
            for (size_t column = 0; column < record.count(); ++column) {
                record.opened.push_back(record.getValue(static_cast<int>(column)));
            }
            continue;
        }
        taken[index] = true;
        const std::vector<StoredCell> read = record.cells;
        if (read.empty() && change.line && !showedLine(table, record, *change.line)) {
            // A form file showed what someone else has changed since in the columns that were not written.
            for (const size_t column : change.written) {
                if (column < record.opened.size()) record.opened[column] = record.getValue(static_cast<int>(column));
            }
            continue;
        }
        record.cells = stored[index]->cells;
        record.opened.clear();
        // In the columns that it has not written, the record still holds what the form read, which others may have
        // changed since.
        for (size_t column = 0; change.line && column < std::min(read.size(), record.cells.size()); ++column) {
            if (std::count(change.written.begin(), change.written.end(), column) == 0)
                record.cells[column] = read[column];
        }
    }
}

/// Adds the records that the form has entered, and changes or deletes the lines that it has read and the user has
/// changed or emptied. Lines that the form has not read, and those that it shows as it read them, stay as they are.
std::optional<Plan> planLines(DBTABLE& table) {
    const Row keys = table.linkedRow(0);
    if (!keysAreExact(table, keys)) return std::nullopt;
    const SqlResult stored = table.QUERYDB(keys);
    if (stored.failed) return std::nullopt;
    const Records& lines = stored.records;

    // Which line each record stands for: the one that it was read from, or that a form file showed.
    std::vector<bool> taken(lines.size());
    std::vector<std::optional<size_t>> lineOf(table.records.size());
    const auto findLine = [&](size_t recordIndex, auto same) {
        for (size_t index = 0; index < lines.size() && !lineOf[recordIndex]; ++index) {
            if (!taken[index] && same(*table.records[recordIndex], *lines[index])) {
                taken[index] = true;
                lineOf[recordIndex] = index;
            }
        }
    };
    for (size_t index = 0; index < table.records.size(); ++index) {
        if (!table.records[index]->cells.empty()) {
            findLine(index, [](const DBRECORD& record, const DBRECORD& line) { return record.storedAlike(line); });
        }
    }
    for (size_t index = 0; index < table.records.size(); ++index) {
        if (table.records[index]->cells.empty() && !table.records[index]->opened.empty()) {
            findLine(index,
                     [&](const DBRECORD& record, const DBRECORD& line) { return showedLine(table, record, line); });
        }
    }
    // Where the database holds no line of these keys, what a form file showed has not been stored yet.
    const bool unstored = lines.empty();

    std::vector<LineChange> changes;
    for (size_t index = 0; index < table.records.size(); ++index) {
        const Ref<DBRECORD>& record = table.records[index];
        const std::optional<Row> row = rowOfRecord(table, *record);
        const bool known = knownP(record.get()) && !(unstored && record->cells.empty());
        std::vector<size_t> changed;
        for (size_t column = 0; column < table.attributes.size(); ++column) {
            if (isLineColumn(table, column) && (!known || changedP(table, column, record->getValue(column), *record))) {
                changed.push_back(column);
            }
        }
        if (!known) {
            if (row && keysFilled(*row)) changes.push_back({record, nullptr, row, changed});
            continue;
        }
        if (row && changed.empty()) continue;

        std::optional<size_t> line = lineOf[index];
        if (!line) {
            // Someone else has changed the line or deleted it.
            line = likeliestLine(table, *record, lines, taken);
            if (!line && !row) continue;
            std::vector<size_t> conflicts;
            for (size_t column = 0; line && column < table.attributes.size(); ++column) {
                const bool writes =
                    !row ? isLineColumn(table, column) : std::count(changed.begin(), changed.end(), column) > 0;
                if (writes && storedChangedP(table, column, *record, lines[*line]->cells[column])) {
                    conflicts.push_back(column);
                }
            }
            if (line) taken[*line] = true;
            const int shownRow = static_cast<int>(index) - table.currentRecord;
            if ((!line || !conflicts.empty()) &&
                !overwrites(table, *record, line ? lines[*line].get() : nullptr,
                            fillIn(LOADRCSTRING(Msg::lineOfTable), table.name(), keysOf(keys)),
                            line ? fieldNamesOf(table, conflicts, shownRow) : "")) {
                if (!line || !row) continue;
                std::erase_if(
                    changed, [&](size_t column) { return std::count(conflicts.begin(), conflicts.end(), column) > 0; });
                if (changed.empty()) continue;
            }
        }
        const Ref<DBRECORD> held = line ? lines[*line] : nullptr;
        std::optional<Row> replacement;
        if (row && held) replacement = changedLine(table, *record, held.get(), stored.columns, changed);
        if (row && !held) {
            // Stored again, with what the form read of the columns that it does not show.
            const DBRECORD* read = record->cells.empty() ? nullptr : record.get();
            changed.clear();
            for (size_t column = 0; column < table.attributes.size(); ++column) {
                if (isLineColumn(table, column)) changed.push_back(column);
            }
            replacement = changedLine(table, *record, read, stored.columns, changed);
        }
        if (replacement) {
            std::erase_if(changed, [&](size_t column) { return (*replacement)[column].stays; });
            if (held && changed.empty()) continue;
        }
        changes.push_back({record, held, replacement, changed});
    }

    Plan plan;
    Records done;
    for (const LineChange& change : changes) {
        if (!change.line) {
            plan.statements.push_back([&table, row = *change.replacement] { return table.INSERTDB(row).has_value(); });
            continue;
        }
        const auto sameLine = [&](const Ref<DBRECORD>& line) { return line && line->storedAlike(*change.line); };
        if (std::any_of(done.begin(), done.end(), sameLine)) continue;
        done.push_back(change.line);
        std::vector<LineChange> alike;
        std::copy_if(changes.begin(), changes.end(), std::back_inserter(alike),
                     [&](const LineChange& other) { return sameLine(other.line); });
        plan.statements.push_back(
            [&table, lines, columns = stored.columns, alike] { return changeLines(table, lines, columns, alike); });
    }
    if (changes.empty()) return plan;
    plan.rereads.push_back([&table, keys, changes](AfterCommit& afterCommit) {
        const SqlResult written = table.QUERYDB(keys);
        if (written.failed) return false;
        afterCommit.push_back([&table, changes, records = written.records] {
            takeWrittenLines(table, changes, records);
            setLastRead(table, records);
            forgetOverwrites(table);
        });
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
    if (!plan || !unansweredConflicts.empty()) return false;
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
    const bool askFirst = !unansweredConflicts.empty();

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
        source.afterCommit.clear();
    }
    failures.show();
    if (askFirst) return Outcome::askFirst;
    if (!refused.empty()) reportUnstored(stored, refused);
    return refused.empty() ? Outcome::written : Outcome::failed;
}

/// Before anything is written: works out each table's statements, and asks about what others have stored since the
/// form read it. False when that failed; the user has been told why.
bool askAboutConflicts(const std::vector<TableWrite>& writes) {
    unansweredConflicts.clear();
    for (const TableWrite& write : writes) {
        if (!write.plan()) {
            unansweredConflicts.clear();
            std::vector<const DBTABLE*> tables;
            for (const TableWrite& each : writes) tables.push_back(each.table);
            reportUnstored({}, tables);
            return false;
        }
    }
    for (const Conflict& conflict : std::exchange(unansweredConflicts, {})) {
        conflict.table->overwrites.push_back({conflict.record, conflict.storedNow, userLetsOverwrite(conflict)});
    }
    return true;
}

/// Asks first, and writes then. When someone else has stored something meanwhile that the user must be asked about,
/// nothing is written, and it begins again.
bool askAndWrite(std::vector<SourceWrite>& sources, const std::vector<TableWrite>& writes) {
    for (;;) {
        if (!askAboutConflicts(writes)) return false;
        const Outcome outcome = writeTables(sources, writes);
        if (outcome != Outcome::askFirst) return outcome == Outcome::written;
    }
}

/// No is the default, so that Enter keeps the database's text.
bool userLetsReplace(const CutTextEdit& edit) {
    const ScriptKeysBarred realKeysOnly;
    constexpr uint16_t flags = messageBox::yesNo | messageBox::iconQuestion | messageBox::defaultButton2;
    const std::string question =
        edit.lost.empty()
            ? fillIn(LOADRCSTRING(Msg::replaceLongerText), edit.fieldName, longestFieldText, edit.storedLength)
            : fillIn(LOADRCSTRING(Msg::replaceUnshownCharacters), edit.fieldName, edit.lost);
    return vireoMessageBox(_HMAINWND, question, _SZAPPNAME, flags, generalHelp, _HELPFILENAME) == MessageButton::yes;
}

/// Once the save has been committed, so that no table waits for the answers: asks about the changed texts that it has
/// left as the database holds them, and writes again the tables whose texts the user lets replace what it holds.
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
    return sources && askAndWrite(*sources, again);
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
        if (Planner plan = plannerFor(*table)) writes.push_back({table.get(), std::move(plan)});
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
    return askAndWrite(*sources, writes) && replaceWholeTexts(writes);
}

}  // namespace vireo
