#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/classes/graphic_members.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/host/application.h"
#include "filler/shell/window/form_windows.h"

namespace vireo {
namespace {

FORMFIELD& field(const ScriptCall& call) {
    return call.self<FORMFIELD>();
}

void getValue(ScriptCall& call) {
    call.answerValue(field(call).scriptValue());
}

void setValue(ScriptCall& call) {
    const CurrentForm current(field(call).GETFORM());
    field(call).SETVALUE(call.value(0));
}

void getEnabled(ScriptCall& call) {
    call.answerInteger(field(call).enabled);
}

void setEnabled(ScriptCall& call) {
    field(call).ENABLE(switchedOn(call));
}

void getRequired(ScriptCall& call) {
    call.answerInteger(field(call).required);
}

void setRequired(ScriptCall& call) {
    field(call).required = switchedOn(call);
}

void edit(ScriptCall& call) {
    // The message names the field only by its id, which a field of another form has too.
    const uint16_t id = field(call).fieldId;
    if (auto* state = as<FormState>(field(call).GETFORMSTATE())) SETSTATEPROC(state);
    postFrameMessage(WM_DELAYEDEDIT, id);
}

void listBox(ScriptCall& call) {
    call.answerObject(field(call).GETLISTBOX());
}

}  // namespace

const ScriptClass& fieldClass() {
    static const ScriptClass members{
        .name = "FIELD",
        .id = ScriptClassId::field,
        .accepts = isA<FORMFIELD>,
        .properties = {{"VALUE", 4, scriptType::variant, getValue, setValue},
                       enabledProperty(getEnabled, setEnabled),
                       {"REQUIRED", 5, scriptType::integer, getRequired, setRequired},
                       visibleProperty()},
        .methods = {{"Edit", 6, scriptType::none, {}, edit},
                    {"LISTBOX", 7, scriptType::object(ScriptClassId::listBox), {}, listBox}},
        .events = {{"AFTEREDIT", scriptEvent::afterEdit},
                   {"BEFOREEDIT", scriptEvent::beforeEdit},
                   {"FORMULA", scriptEvent::formula}}};
    return members;
}

}  // namespace vireo
