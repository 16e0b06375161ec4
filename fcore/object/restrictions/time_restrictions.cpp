/*
 * Turns text into dates and time intervals, checks values of those types and prints them. Date
 * text from parse and from plain string values runs through parseInternal, which reads it by the
 * restriction's format. Intervals are parsed by a separate function and then checked by type.
 */
#include "fcore/object/restrictions/time_restrictions.h"

#include "fcore/object/file/file.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag dateSeparator = 808;
}

Verdict DateTimeRestrict::parse(MultiParagraph& text, TextSource source) const {
    return parseInternal(text.plainText(), source);
}

// Success makes a new DateTimeValue, so the text itself is not kept.
Verdict DateTimeRestrict::parseInternal(std::string_view text, TextSource source) const {
    const auto parts = parseDateTime(text, format(), source);
    return parts ? Verdict::accept(makeRef<DateTimeValue>(*parts)) : Verdict::refuse(libraryText::invalidDateTime);
}

// A plain string is read as if typed. A date value passes as the same object, and the rest, rich
// text included, is refused.
Verdict DateTimeRestrict::verifyValueVirtual(Value* value) const {
    if (const auto* plain = as<StringValue>(value)) return parseInternal(plain->text, TextSource::typed);
    return typep(value, type::dateTimeValue) ? Verdict::accept(value) : Verdict::refuse(libraryText::invalidDateTime);
}

// Null tells the caller that the value is no date; there is no general fallback as in
// NumberRestrict.
Ref<MultiParagraph> DateTimeRestrict::printObject(const Value* value) const {
    const auto* date = as<DateTimeValue>(value);
    return date ? date->print(format(), separator) : nullptr;
}

Owned<Object> DateTimeRestrict::copyObject() const {
    return makeOwned<DateTimeRestrict>(*this);
}

void DateTimeRestrict::newwrite(File& file, uddword flags) const {
    Restriction::newwrite(file, flags);
    file.writeNumberAttrib<uint8_t>(tag::dateSeparator, separator);
}

bool DateTimeRestrict::readAttrib(File& file, Tag tag) {
    if (tag != tag::dateSeparator) return false;
    separator = DateSeparator{file.read<uint8_t>()};
    return true;
}

// The separator comes before the base's two bytes here, whereas newwrite puts the base first.
void DateTimeRestrict::read(File& file) {
    separator = DateSeparator{file.read<uint8_t>()};
    Restriction::read(file);
}

Verdict TimeIntervalRestrict::parse(MultiParagraph& text, TextSource) const {
    // The parsed value is a temporary that lives until the verdict holds its own Ref.
    return verifyValueVirtual(parseTimeIntervalValue(text).get());
}

// Takes a finished interval and no text, so parse has to convert first.
Verdict TimeIntervalRestrict::verifyValueVirtual(Value* value) const {
    if (typep(value, type::timeIntervalValue)) return Verdict::accept(value);
    return Verdict::refuse(libraryText::invalidTimeInterval);
}

Ref<MultiParagraph> TimeIntervalRestrict::printObject(const Value* value) const {
    const auto* interval = as<TimeIntervalValue>(value);
    return interval ? interval->print(format()) : nullptr;
}

Owned<Object> TimeIntervalRestrict::copyObject() const {
    return makeOwned<TimeIntervalRestrict>(*this);
}

}  // namespace vireo
