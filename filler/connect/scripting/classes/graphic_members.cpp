#include "filler/connect/scripting/classes/graphic_members.h"

#include "filler/connect/scripting/script_call.h"
#include "filler/document/graphics/graphic.h"

namespace vireo {

bool switchedOn(const ScriptCall& call) {
    return call.integer(0) & 1;
}

ScriptProperty visibleProperty() {
    return {"VISIBLE", 701, scriptType::integer,
            [](ScriptCall& call) { call.answerInteger(call.self<GRAPHIC>().visibility); },
            [](ScriptCall& call) { call.self<GRAPHIC>().SETVISIBLEP(switchedOn(call)); }};
}

ScriptProperty enabledProperty(ScriptBody get, ScriptBody set) {
    return {"ENABLED", 702, scriptType::integer, get, set};
}

}  // namespace vireo
