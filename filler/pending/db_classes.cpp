/*
 * Describes three script classes by name, id and a type test. Each is built at its first call and
 * lasts until the program ends, so callers may keep the reference.
 */
#include "filler/connect/scripting/classes/classes.h"

namespace vireo {

const ScriptClass& dbClass() {
    static const ScriptClass members{"DB", ScriptClassId::db, isA<Object>};
    return members;
}

const ScriptClass& dbRecordClass() {
    static const ScriptClass members{"DBRecord", ScriptClassId::dbRecord, isA<Object>};
    return members;
}

const ScriptClass& dbRecordsClass() {
    static const ScriptClass members{"DBRecords", ScriptClassId::dbRecords, isA<Object>};
    return members;
}

}  // namespace vireo
