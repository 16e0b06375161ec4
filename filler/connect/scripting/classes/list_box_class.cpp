#include "fcore/object/values/value.h"
#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/fields/input_field.h"

namespace vireo {
namespace {

INPUTFIELD& list(const ScriptCall& call) {
    return call.self<INPUTFIELD>();
}

void getIndex(ScriptCall& call) {
    call.answerInteger(list(call).GETLISTBOXINDEX());
}

void setIndex(ScriptCall& call) {
    list(call).SETLISTBOXINDEX(call.integer(0));
}

void getCount(ScriptCall& call) {
    call.answerInteger(list(call).GETLISTBOXCOUNT());
}

void addItem(ScriptCall& call) {
    if (Ref<Value> value = call.value(0)) list(call).ADDLISTBOXITEM(std::move(value), call.integer(1));
}

void removeItem(ScriptCall& call) {
    list(call).REMOVELISTBOXITEM(call.integer(0));
}

void reset(ScriptCall& call) {
    list(call).RESETLISTBOX();
}

void entry(ScriptCall& call) {
    call.answerValue(list(call).GETLISTBOXVALUE(call.integer(0)).get());
}

}  // namespace

const ScriptClass& listBoxClass() {
    using namespace scriptType;
    static const ScriptClass members{
        .name = "LISTBOX",
        .id = ScriptClassId::listBox,
        .accepts = isA<INPUTFIELD>,
        .properties = {{"LISTINDEX", 709, integer, getIndex, setIndex}, {"LISTCOUNT", 710, integer, getCount}},
        .methods = {{"AddItem", 704, none, {variant, integer}, addItem},
                    {"RemoveItem", 705, none, {integer}, removeItem},
                    {"Reset", 706, none, {}, reset},
                    {"Value", 711, variant, {integer}, entry}}};
    return members;
}

}  // namespace vireo
