/*
 * Holds what the restriction kinds share: printing and checking that also work without a
 * restriction, and storage of the override choice and the setting byte. The static functions deal
 * with a missing restriction themselves and pass the rest on to the kind's virtual methods.
 */
#include "fcore/object/restrictions/restriction.h"

#include "fcore/object/file/records.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

/// Word 0 of the flags: the setting in the low byte, and above it this bit.
constexpr uint16_t overrideBit = 0x100;

}  // namespace

Ref<MultiParagraph> Restriction::print(const Restriction* restriction, const Value* value) {
    return restriction && !typep(value, type::multiParagraph) ? restriction->printObject(value) : Value::print(value);
}

// Without a restriction, the listed types pass unchanged, while others, such as a logical value,
// are refused.
Verdict Restriction::verifyValue(const Restriction* restriction, Value* value) {
    if (restriction && value) return restriction->verifyValueVirtual(value);
    switch (typeOf(value)) {
    case type::none:
    case type::multiParagraph:
    case type::number:
    case type::stringValue:
    case type::dateTimeValue: return Verdict::accept(value);
    default: return Verdict::refuse(libraryText::incorrectValueType);
    }
}

void Restriction::newwriteValues(const Restriction* restriction, const Value* value, File& file) {
    newwriteObject(file, print(restriction, value).get());
}

void Restriction::newwriteValues(const Restriction* restriction, const Value* value, File& file, Tag tag) {
    newwriteObject(file, tag, print(restriction, value).get());
}

// Packs both fields into word 0: setting 3 with override allowed gives 0x103.
void Restriction::newwrite(File& file, uddword flags) const {
    setReadFlag(flags, 0, (allowOverride ? overrideBit : 0) | setting);
    file.write(flags);
}

void Restriction::newread(File& file, uddword& flags) {
    flags = file.readFlags();
    // The cast drops the override bit, so 0x103 yields 3.
    setting = static_cast<uint8_t>(getReadFlag(flags, 0));
    allowOverride = getReadFlag(flags, 0) & overrideBit;
}

// Here the two fields are separate bytes, override first.
void Restriction::read(File& file) {
    allowOverride = file.read<uint8_t>();
    setting = file.read<uint8_t>();
}

std::optional<std::string> Restriction::textOf(const Value* value) {
    if (const auto* rich = as<MultiParagraph>(value)) return rich->plainText();
    if (const auto* plain = as<StringValue>(value)) return plain->text;
    return std::nullopt;
}

Ref<Value> parseGeneralValue(MultiParagraph& text) {
    if (isPlainNumber(text.plainText())) {
        if (Ref<Number> number = text.parseNumber()) return number;
    }
    // This is the caller's own object, not a copy.
    return &text;
}

}  // namespace vireo
