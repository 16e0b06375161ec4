#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/classes/graphic_members.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/graphics/action_button.h"

namespace vireo {
namespace {

void getEnabled(ScriptCall& call) {
    call.answerInteger(call.self<ACTIONBUTTON>().enabled);
}

void setEnabled(ScriptCall& call) {
    call.self<ACTIONBUTTON>().SETENABLEDP(switchedOn(call));
}

}  // namespace

const ScriptClass& buttonClass() {
    static const ScriptClass members{.name = "BUTTON",
                                     .id = ScriptClassId::button,
                                     .accepts = isA<ACTIONBUTTON>,
                                     .properties = {enabledProperty(getEnabled, setEnabled), visibleProperty()},
                                     .events = {{"CLICK", scriptEvent::click}}};
    return members;
}

}  // namespace vireo
