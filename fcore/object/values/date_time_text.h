#pragma once

// Dates, times and intervals as users type and see them. A filled form stores these texts, so whatever is printed
// here parses back to the same value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/values/calendar.h"

namespace vireo {

enum class DateTimeRestrictType : uint8_t {
    internationalLong,
    internationalShort,
    internationalTime,
    namedDateTime12,
    namedDateTime24,
    numericDateTime12,
    numericDateTime24,
    namedDate,
    dayMonthYear,
    monthDayYear,
    yearMonthDay,
    monthYear,
    time12,
    time24,
};

enum class DateSeparator : uint8_t { none, dash, slash };

enum class TimeIntervalRestrictType : uint8_t { words, numeric };

/// Where a text comes from. A two-digit year means 1950 to 2049 when typed, and 1920 to 2019 in a stored file.
enum class TextSource { typed, stored };

bool formatHasDate(DateTimeRestrictType format);
bool formatHasTime(DateTimeRestrictType format);

/// Reads a date off the front of the text and leaves the rest there. The format gives the order of its numbers.
std::optional<DateTimeParts> parseDate(std::string_view& text, DateTimeRestrictType format,
                                       TextSource source = TextSource::typed);
/// Reads exactly "yyyy-mm-dd", without checking the month and the day.
std::optional<DateTimeParts> parseDBDate(std::string_view text);
/// Reads the time of day that the text begins with.
std::optional<DateTimeParts> parseTime(std::string_view text);
/// Reads what the format holds: a date, a time, or a date with or without a time.
std::optional<DateTimeParts> parseDateTime(std::string_view text, DateTimeRestrictType format,
                                           TextSource source = TextSource::typed);
/// Reads "2 hours and 30 minutes", "2:30" or "1-02-03 4:05".
std::optional<DateTimeParts> parseInterval(std::string_view text);

std::string formatDateTime(const DateTimeParts& value, DateTimeRestrictType format, DateSeparator separator);
/// Prints by the long or the short date picture of the international settings.
std::string printInternationalDate(const DateTimeParts& date, DateTimeRestrictType format);
/// Empty for an interval of no length in words.
std::string formatInterval(const DateTimeParts& interval, TimeIntervalRestrictType format);

/// As in "Mar 5, 1994  14:07".
std::string getCurrentDateTimeString();
/// The text of a date and time packed into 32 bits, as in a form's unique id.
std::string getTimeFromUID(uint32_t packed);

}  // namespace vireo
