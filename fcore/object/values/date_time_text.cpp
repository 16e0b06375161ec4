/*
 * Decides from the format whether a text holds a date, a time or both, and runs the parsers
 * accordingly.
 */
#include "fcore/object/values/date_time_text.h"

namespace vireo {

bool formatHasDate(DateTimeRestrictType format) {
    using enum DateTimeRestrictType;
    return format != internationalTime && format != time12 && format != time24;
}

bool formatHasTime(DateTimeRestrictType format) {
    using enum DateTimeRestrictType;
    // The range test relies on the four formats with both halves standing together in the
    // enumeration.
    return !formatHasDate(format) || (format >= namedDateTime12 && format <= numericDateTime24);
}

std::optional<DateTimeParts> parseDateTime(std::string_view text, DateTimeRestrictType format, TextSource source) {
    if (!formatHasDate(format)) return parseTime(text);
    auto value = parseDate(text, format, source);
    // parseDate has moved the view past the date, so parseTime starts at the rest. If no time
    // follows, the date alone is the result.
    if (const auto time = value && formatHasTime(format) ? parseTime(text) : std::nullopt) value = value->at(*time);
    return value;
}

}  // namespace vireo
