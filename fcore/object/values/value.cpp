/*
 * Settles null in the static entry points, so that the virtual hooks run on an actual value, and
 * gives the loose comparisons a default of false for kinds that do not override them.
 */
#include "fcore/object/values/value.h"

#include "fcore/object/strings/stream.h"
#include "fcore/object/values/list_values.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

Ref<MultiParagraph> Value::print(const Value* value) {
    return value ? value->printInternal() : makeRef<MultiParagraph>("");
}

std::string Value::printText(const Value* value) {
    return print(value)->plainText();
}

void Value::printDB(const Value* value, Stream& stream, bool quote) {
    if (value) {
        value->printDBInternal(stream, quote);
    } else {
        stream.write("NULL");
    }
}

bool Value::Eql(const Value* a, const Value* b) {
    // Two nulls already match by the pointer test. The type ids are compared before EqlValue,
    // which relies on them being the same.
    return a == b || (a && b && a->typeId() == b->typeId() && a->EqlValue(*b));
}

bool Value::Greater(const Value&) const {
    return false;
}

bool Value::Less(const Value&) const {
    return false;
}

bool Value::Equal(const Value&) const {
    return false;
}

bool valueTrue(const Object* value) {
    if (const auto* number = as<Number>(value)) return number->value() != 0;
    if (const auto* logical = as<LogicalValue>(value)) return logical->value;
    // A list counts by its length alone: one that holds a single 0 is true.
    if (const auto* list = as<ListValue>(value)) return !list->values.empty();
    return value != nullptr;
}

}  // namespace vireo
