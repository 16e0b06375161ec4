// The script classes DB, DBRecords and DBRecord.

#include "fcore/object/strings/text.h"
#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/connect/scripting/script_stop.h"
#include "fquery/connection/connections.h"

namespace vireo {
namespace {

// Unlike the other methods of DB, this one asks for no self, since it makes the object. Without a
// text argument or a connection it sets no answer.
void EVALVSNEWDB(ScriptCall& call) {
    // A script that the user has stopped, in a database call that it made, stops at its next statement: until then
    // it sends the database nothing more.
    if (scriptsStopped()) return;
    const std::optional<std::string> dataSource = call.text(0);
    const Ref<DATABASE> database = dataSource ? GETDATABASECONNECTION(*dataSource) : nullptr;
    if (database && database->CONNECT()) call.answerNewObject(Object::copy(database.get()));
}

void EVALVSDBEXECUTESQL(ScriptCall& call) {
    auto& database = call.self<DATABASE>();
    const std::optional<std::string> statement = call.text(0);
    if (!statement || scriptsStopped()) return;
    // Only a statement that begins with Select, in upper or lower case, is run for records.
    // Others, such as an UPDATE, are run without giving the script an answer.
    const bool isQuery = startsWithIgnoringCase(*statement, "Select");
    const SqlResult result = database.EXECUTESQL(SqlStatement(*statement), isQuery);
    if (isQuery && !result.failed) {
        // The records travel as a plain ListValue, the type by which dbRecordsClass knows its
        // objects. A Select that finds nothing still answers with an empty list, while a failed
        // one sets no answer.
        call.answerNewObject(makeOwned<ListValue>(Values(result.records.begin(), result.records.end())));
    }
}

// After a stop nothing is committed, so work that the script left half done is not made permanent
// by a later statement.
void commit(ScriptCall& call) {
    if (!scriptsStopped()) call.self<DATABASE>().TRANSACTION(Completion::commit);
}

// Held back after a stop just as a commit is.
void rollBack(ScriptCall& call) {
    if (!scriptsStopped()) call.self<DATABASE>().TRANSACTION(Completion::rollBack);
}

void getCount(ScriptCall& call) {
    call.answerLong(static_cast<int32_t>(call.self<ListValue>().values.size()));
}

void getRecord(ScriptCall& call) {
    const Values& records = call.self<ListValue>().values;
    const int index = call.integer(0);
    // Positions count from 0: with three records, 0 to 2 are valid, and any other sets no answer.
    // std::ssize is signed, so the comparison with an int needs no conversion.
    if (index >= 0 && index < std::ssize(records)) {
        // The cast relies on the list coming from EVALVSDBEXECUTESQL, which puts only records in
        // it. The script gets a copy, which does not depend on the list living on.
        call.answerNewObject(makeOwned<DBRECORD>(static_cast<const DBRECORD&>(*records[index])));
    }
}

void getAttribute(ScriptCall& call) {
    // The position is passed on as it is, counted from 0 as getValue counts columns.
    call.answerValue(call.self<DBRECORD>().getValue(call.integer(0)));
}

}  // namespace

const ScriptClass& dbClass() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ScriptClass members{
        "DB",
        ScriptClassId::db,
        isA<DATABASE>,
        {},
        {{"New", 302, scriptType::object(ScriptClassId::db), {scriptType::string}, EVALVSNEWDB},
         {"executesql", 303, scriptType::object(ScriptClassId::dbRecords), {scriptType::string}, EVALVSDBEXECUTESQL},
         {"Commit", 304, scriptType::none, {}, commit},
         {"Rollback", 305, scriptType::none, {}, rollBack}}};
    return members;
}

// Describes what executesql answers with. isA accepts every ListValue, so the test alone does not
// prove that the elements are records.
const ScriptClass& dbRecordsClass() {
    static const ScriptClass members{
        "DBRecords",
        ScriptClassId::dbRecords,
        isA<ListValue>,
        {{"Count", 502, scriptType::longInteger, getCount}},
        {{"GetRecord", 503, scriptType::object(ScriptClassId::dbRecord), {scriptType::integer}, getRecord}}};
    return members;
}

// Describes the copies that GetRecord hands out.
const ScriptClass& dbRecordClass() {
    static const ScriptClass members{"DBRecord",
                                     ScriptClassId::dbRecord,
                                     isA<DBRECORD>,
                                     {},
                                     {{"GetAttribute", 402, scriptType::variant, {scriptType::integer}, getAttribute}}};
    return members;
}

}  // namespace vireo
