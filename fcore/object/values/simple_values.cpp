/*
 * Printing and comparison for the simple value types. printInternal builds rich text for the
 * reader, while printDBInternal writes to a stream, where the two can differ: binary data prints
 * as a fixed phrase but is streamed as its bytes. The EqlValue methods cast without a check, so
 * callers must first establish that both values have the same type.
 */
#include "fcore/object/values/simple_values.h"

#include "fcore/object/strings/stream.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

Ref<MultiParagraph> StringValue::printInternal() const {
    return makeRef<MultiParagraph>(text);
}

void StringValue::printDBInternal(Stream& stream, bool quote) const {
    stream.write(text, quote);
}

bool StringValue::EqlValue(const Value& other) const {
    return text == static_cast<const StringValue&>(other).text;
}

bool StringValue::Equal(const Value& other) const {
    // Rich text does its own comparison, so the result is the same from either side.
    if (typep(&other, type::multiParagraph)) return other.Equal(*this);
    const auto* string = as<StringValue>(&other);
    // Goes through stringeql, whereas EqlValue compares the characters exactly.
    return string && stringeql(text, string->text);
}

Ref<MultiParagraph> LogicalValue::printInternal() const {
    return makeRef<MultiParagraph>(value ? "true" : "false");
}

void LogicalValue::printDBInternal(Stream& stream, bool) const {
    stream.write(value ? "true" : "false");
}

bool LogicalValue::EqlValue(const Value& other) const {
    return value == static_cast<const LogicalValue&>(other).value;
}

Ref<MultiParagraph> BinaryValue::printInternal() const {
    return makeRef<MultiParagraph>("binary data");
}

void BinaryValue::printDBInternal(Stream& stream, bool) const {
    stream.writeBinary(bytes);
}

bool BinaryValue::EqlValue(const Value& other) const {
    return bytes == static_cast<const BinaryValue&>(other).bytes;
}

Ref<MultiParagraph> ObjectValue::printInternal() const {
    return print(nullptr);
}

void ObjectValue::printDBInternal(Stream&, bool) const {}

bool ObjectValue::EqlValue(const Value& other) const {
    // Compares identity: two objects with equal contents are still different values.
    return object == static_cast<const ObjectValue&>(other).object;
}

}  // namespace vireo
