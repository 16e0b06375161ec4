/*
 * Converts between the interpreter's value cells and the types that the bodies of script members
 * work with. Arguments are read through one bounds-checked accessor, and answers are written
 * straight into the result cell, or dropped when the call has none.
 */
#include "filler/connect/scripting/script_call.h"

#include <algorithm>
#include <limits>

#include "fcore/object/values/value.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/connect/scripting/script_values.h"
#include "script/vsi.h"

namespace vireo {
namespace {

// Clamping comes before the cast, which drops the fraction: for int16_t, 40000 becomes 32767 and
// -1.9 becomes -1.
template <class Whole>
Whole heldTo(double number) {
    using Limits = std::numeric_limits<Whole>;
    return static_cast<Whole>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

VSSVALUE ScriptCall::argument(size_t index) const {
    return index < arguments.size() ? arguments[index] : VSSVALUE{};
}

double ScriptCall::number(size_t index) const {
    return GETVSNUMBER(argument(index));
}

int ScriptCall::integer(size_t index) const {
    return heldTo<int>(number(index));
}

std::optional<std::string> ScriptCall::text(size_t index) const {
    return GETVFSTRING(argument(index));
}

Ref<Value> ScriptCall::value(size_t index) const {
    return GETVFVALUE(argument(index));
}

void ScriptCall::answerInteger(int number) {
    if (result) *result = {.value = {.integer = heldTo<int16_t>(number)}, .classId = 0, .type = VSS_INTEGER};
}

// Needs no clamping, unlike answerInteger, whose int can exceed the 16 bits of a script's INTEGER.
void ScriptCall::answerLong(int32_t number) {
    if (result) *result = {.value = {.longInteger = number}, .classId = 0, .type = VSS_LONG};
}

void ScriptCall::answerReal(double number) {
    if (result) *result = {.value = {.real = number}, .classId = 0, .type = VSS_DOUBLE};
}

void ScriptCall::answerText(std::string_view text) {
    if (result) setText(*result, text);
}

void ScriptCall::answerValue(const Value* value) {
    if (result) GETVSVALUE(value, *result);
}

void ScriptCall::answerObject(Object* lent) {
    if (result) *result = objectCell(lent ? lendToScripts(*lent) : 0);
}

// Ownership passes to the scripts only if there is a result cell; otherwise the object stays in
// the parameter and goes with it.
void ScriptCall::answerNewObject(Owned<Object> given) {
    if (result) *result = objectCell(given ? giveToScripts(std::move(given)) : 0);
}

// Needs no call object, since it addresses the session's current thread; RUNSCRIPT uses it this
// way when runs nest too deeply.
void ScriptCall::raise(ScriptError error) {
    VSIRAISEERROR(_SCRIPTINSTANCE, VSS_CURRENT_THREAD, static_cast<uint16_t>(error), nullptr);
}

}  // namespace vireo
