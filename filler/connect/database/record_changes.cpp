#include "filler/connect/database/record_changes.h"

#include <algorithm>

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

/// A record that someone else has changed since the form read it, in columns that the save would write.
struct Conflict {
    DBTABLE* table;
    const DBRECORD* record;
    std::string storedNow;
    std::string writtenNow;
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

std::string contentsOf(const Values& values) {
    std::string contents;
    for (const Ref<Value>& value : values) {
        const std::string text = Value::printText(value.get());
        contents += value ? std::to_string(text.size()) + ":" + text : "-";
    }
    return contents;
}

std::string keysOf(const Row& row) {
    std::string keys;
    for (const ColumnValue& column : row) {
        if (column.key) keys += (keys.empty() ? "" : ", ") + column.name + " " + Value::printText(column.value.get());
    }
    return keys;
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

}  // namespace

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

bool changedP(const DBTABLE& table, size_t column, const Value* held, const DBRECORD& baseline) {
    const FORMFIELD* field = fieldOfColumn(table, column);
    return field && !table.attributes[column]->key && !showsFetchedValue(*field, held, baselineValue(baseline, column));
}

bool storedChangedP(const DBTABLE& table, size_t column, const DBRECORD& baseline, const StoredCell& now) {
    if (!baseline.cells.empty()) return column < baseline.cells.size() && baseline.cells[column].bytes != now.bytes;
    const FORMFIELD* field = fieldOfColumn(table, column);
    return field && !showsFetchedValue(*field, baselineValue(baseline, column), now.value.get());
}

bool overwrites(DBTABLE& table, const DBRECORD& baseline, const DBRECORD* now, const Values& written, std::string name,
                std::string fieldNames) {
    // Where the form's scripts end the transactions, what the database holds may be the form's own work that is not
    // committed yet, or its last save that a script has rolled back, so the form's values replace it as before.
    if (table.database && !table.database->autocommits()) return true;
    const std::string storedNow = contentsOf(now), writtenNow = contentsOf(written);
    for (const OverwriteAnswer& answer : table.overwrites) {
        if (answer.record == &baseline && answer.storedNow == storedNow && answer.writtenNow == writtenNow) {
            return answer.overwrite;
        }
    }
    unansweredConflicts.push_back({&table, &baseline, storedNow, writtenNow, std::move(name), std::move(fieldNames)});
    return false;
}

void forgetOverwrites(DBTABLE& table) {
    std::erase_if(table.overwrites, [](const OverwriteAnswer& answer) { return answer.overwrite; });
}

std::string recordName(const DBTABLE& table, const Row& row) {
    return fillIn(LOADRCSTRING(Msg::recordOfTable), table.name(), keysOf(row));
}

std::string lineName(const DBTABLE& table, const Row& keys, const DBRECORD& line) {
    std::string shown;
    for (size_t column = 0; column < table.attributes.size(); ++column) {
        const FORMFIELD* field = fieldOfColumn(table, column);
        if (!field || !spansCellsP(*table.attributes[column])) continue;
        const std::string text = shownText(*field, baselineValue(line, column));
        if (!text.empty()) shown += (shown.empty() ? "" : ", ") + text;
    }
    return fillIn(LOADRCSTRING(Msg::lineOfTable), table.name(), keysOf(keys), shown);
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

bool conflictsPending() {
    return !unansweredConflicts.empty();
}

void forgetConflicts() {
    unansweredConflicts.clear();
}

void askAboutConflicts() {
    for (const Conflict& conflict : std::exchange(unansweredConflicts, {})) {
        conflict.table->overwrites.push_back(
            {conflict.record, conflict.storedNow, conflict.writtenNow, userLetsOverwrite(conflict)});
    }
}

}  // namespace vireo
