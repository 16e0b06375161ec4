// The Query command, and the steps through what it has found.

#include <algorithm>
#include <optional>

#include "fcore/text/window/choose_from_list.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/database/database_commands.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/query_dialog.h"
#include "filler/connect/database/shown_records.h"
#include "filler/connect/database/unsaved_values.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

/// With more, the user is warned before they are listed.
constexpr size_t mostRecordsForList = 50;

/// The records that Next and Previous walk through.
struct QueryResults : Attachment {
    QueryResults(DBTABLE& queried, int formRow, Records found)
        : table(queried), row(formRow), records(std::move(found)) {}

    DBTABLE& table;
    int row;
    Records records;
    int shown = 0;
};

Answer ask(Msg question) {
    return askQuestion(_HMAINWND, true, generalHelp, _HELPFILENAME, LOADRCSTRING(question));
}

/// A row of a table whose rows share their keys cannot show a record of other keys beside the rest, so the whole table
/// follows when the keys change.
void showRecord(DBTABLE& table, int row, const DBRECORD& record) {
    const Row before = table.linkedRow(row);
    takeRecordIntoRow(table, row, record);
    const Row after = table.linkedRow(row);
    const auto sameKey = [](const ColumnValue& a, const ColumnValue& b) { return !a.key || a.value == b.value; };
    if (sharesKeysP(table) && !std::equal(before.begin(), before.end(), after.begin(), sameKey)) keysChanged(table);
}

void browseFrom(Form& form, DBTABLE& table, int row, const Records& records, int index) {
    auto results = std::make_unique<QueryResults>(table, row, records);
    results->shown = index;
    form.queryResults = std::move(results);
    ENABLEMENU(command::nextRecord);
}

void chooseRecord(Form& form, DBTABLE& table, int row, const Records& records) {
    const Values choices(records.begin(), records.end());
    const Value* chosen = chooseValueFromMenu(choices, "Choose Record From Query", _HMAINWND, _HELPFILENAME);
    if (!chosen) return;
    const auto index = static_cast<int>(std::find(choices.begin(), choices.end(), chosen) - choices.begin());
    browseFrom(form, table, row, records, index);
    showRecord(table, row, *records[index]);
}

void takeFirstRecords(Form& form, DBTABLE& table, int row, const Records& records) {
    const int rows = NUMBERRECORDSLINKED(table);
    const Answer fillTable = rows > 1 ? ask(Msg::fillTableWithRecords) : Answer::no;
    if (fillTable == Answer::yes) {
        for (int i = 0; i < std::min<ptrdiff_t>(rows, std::ssize(records)); ++i) showRecord(table, i, *records[i]);
        return;
    }
    browseFrom(form, table, row, records, 0);
    if (fillTable == Answer::no) showRecord(table, row, *records.front());
}

void HANDLEQUERYRESULTS(Form& form, DBTABLE& table, int row, const Records& records) {
    if (records.empty()) return ERRORMESSAGE(Msg::noRecordsFound, false);
    if (records.size() == 1) return showRecord(table, row, *records.front());

    Answer choose = ask(Msg::chooseRecord);
    if (choose == Answer::yes && records.size() > mostRecordsForList) choose = ask(Msg::chooseAmongManyRecords);
    if (choose == Answer::yes) chooseRecord(form, table, row, records);
    if (choose == Answer::no) takeFirstRecords(form, table, row, records);
}

/// A record whose other tables cannot be read is not shown: the form stays as it was, and has no results to step
/// through.
void takeResults(Form& form, DBTABLE& table, int row, const Records& records) {
    ShownState before(form);
    HANDLEQUERYRESULTS(form, table, row, records);
    if (!before.readFailed()) return;
    before.restore();
    form.queryResults.reset();
    DISABLEMENU(command::nextRecord);
}

SqlResult runQuery(DBTABLE& table, const std::vector<QUERYPAIR>& pairs) {
    const WaitCursor wait(LOADRCSTRING(Msg::queryingDatabase));
    return table.database->EXECUTESQL(queryStatement(table, pairs), true);
}

/// The fields whose values the query looks for.
std::vector<const FORMFIELD*> conditionFields(const DBTABLE& table, int row, const std::vector<QUERYPAIR>& pairs) {
    std::vector<const FORMFIELD*> fields;
    for (size_t column = 0; column < std::min(pairs.size(), table.attributes.size()); ++column) {
        const DBATTRIBUTE& attribute = *table.attributes[column];
        const FORMFIELD* field = GETFIELDAT(attribute, spansCellsP(attribute) ? row : 0);
        if (field && pairs[column].relation != DBOPERATORTYPE::none) fields.push_back(field);
    }
    return fields;
}

/// False when the user did not get to run a query.
bool USERQUERYDB(DBTABLE& table, Form& form, int row) {
    if (!table.OPENDATABASE()) return false;
    std::vector<QUERYPAIR> pairs = CREATEQUERYPAIRS(table, row);
    if (!DBQUERYDLGPROC(table.name(), pairs)) return false;

    const SqlResult found = runQuery(table, pairs);
    // A user who goes on editing keeps the form as it was, and the records to step through.
    const bool replaces = !found.failed && !found.records.empty();
    if (replaces && !mayReplaceTypedValues(form, conditionFields(table, row, pairs))) return true;
    form.queryResults.reset();
    DISABLEMENU(command::nextRecord);
    if (!found.failed) takeResults(form, table, row, found.records);
    form.pendingChanges.commit();
    return true;
}

/// What the database holds now for a record that the query found, which a save may have changed since: the record as
/// it was found when it is no longer there, or its table has no keys to find it by. Nothing when the database did not
/// answer, which the user has been told.
std::optional<Ref<DBRECORD>> heldNow(DBTABLE& table, const Ref<DBRECORD>& found) {
    if (!hasKeysP(table)) return found;
    Row keys = table.linkedRow(0);
    for (size_t column = 0; column < std::min(keys.size(), found->count()); ++column) {
        keys[column].value = found->getValue(static_cast<int>(column));
        if (keys[column].key && !keys[column].value) return found;
    }
    const SqlResult now = table.QUERYDB(keys);
    if (now.failed) return std::nullopt;
    return now.records.size() == 1 ? now.records.front() : found;
}

void stepThroughResults(Form& form, int step) {
    auto* results = static_cast<QueryResults*>(form.queryResults.get());
    const int index = results ? results->shown + step : -1;
    if (index < 0 || index >= std::ssize(results->records) || !mayReplaceTypedValues(form)) return;
    const std::optional<Ref<DBRECORD>> now = heldNow(results->table, results->records[index]);
    if (!now) return;
    ShownState before(form);
    results->shown = index;
    const Ref<DBRECORD> record = results->records[index] = *now;
    showRecord(results->table, results->row, *record);
    if (before.readFailed()) {
        // The user may step again once the database answers.
        results->shown -= step;
        return before.restore();
    }
    form.pendingChanges.commit();
}

FORMFIELD* lastEditedFieldOf(const Form& form) {
    return lastEditedField && lastEditedField->GETFORM() == &form ? lastEditedField : nullptr;
}

}  // namespace

bool canQueryP(const Form& form) {
    const FORMFIELD* field = lastEditedFieldOf(form);
    return field && field->HASATTRIBUTESP();
}

void QUERYDBFORUSER(Form& form) {
    const FORMFIELD* field = lastEditedFieldOf(form);
    if (!field) return ERRORMESSAGE(Msg::queryNeedsField);
    if (!field->HASATTRIBUTESP()) return ERRORMESSAGE(Msg::noDatabaseLinks);
    for (Object* link : field->dbAttributes) {
        const auto& attribute = static_cast<DBATTRIBUTE&>(*link);
        if (USERQUERYDB(*attribute.table, form, GETTABLERECORDNUMBER(attribute, *field))) return;
    }
}

void HANDLENEXTQUERY(Form& form) {
    stepThroughResults(form, 1);
}

void HANDLEPREVIOUSQUERY(Form& form) {
    stepThroughResults(form, -1);
}

}  // namespace vireo
