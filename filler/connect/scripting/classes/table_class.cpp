#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"

namespace vireo {
namespace {

void field(ScriptCall& call) {
    call.answerObject(EVALVSTABLEFIELD(&call.self<TABLE>(), call.number(0), call.number(1)));
}

}  // namespace

const ScriptClass& tableClass() {
    using namespace scriptType;
    static const ScriptClass members{
        .name = "TABLE",
        .id = ScriptClassId::table,
        .accepts = isA<TABLE>,
        .methods = {{"Field", 1001, object(ScriptClassId::field), {longInteger, longInteger}, field}}};
    return members;
}

}  // namespace vireo
