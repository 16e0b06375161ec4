/*
 * Turns dates, times and intervals into text. The international formats walk the pieces of a date
 * picture, while the others put together parts that formatDateTime has prepared before its switch.
 * Years go through shortYear where a short form is wanted, so that the text can be read back
 * without doubt about the century.
 */
#include "fcore/object/strings/text.h"
#include "fcore/object/values/date_picture.h"
#include "fcore/object/values/date_time_text.h"

namespace vireo {
namespace {

constexpr int noon = 12;

/// Two digits only for the years that they mean both when typed and when read from a file.
std::string shortYear(int year, std::string_view twoDigits = "%02d") {
    // 1994 gives "94", but 2024 stays "2024", because a stored "24" would be read as 1924.
    return year >= 1950 && year <= 2019 ? fillIn(twoDigits, year % 100) : fillIn("%04d", year);
}

std::string_view separatorText(DateSeparator separator) {
    return separator == DateSeparator::dash ? "-" : separator == DateSeparator::slash ? "/" : "";
}

// The order of the tests matters: literals and years go first, then names, and what is left is a
// run of one or two letters for the day or month. Day 5 prints as "5" for "d" and as "05" for
// "dd". A run of unsupported length, such as "yyy", prints nothing, since nameInPicture returns an
// empty text for it.
std::string pieceText(const PicturePiece& piece, const DateTimeParts& date) {
    if (!piece.letter) return std::string(piece.text);
    if (piece.is('y', 2)) return shortYear(date.year);
    if (piece.is('y', 4)) return fillIn("%04d", date.year);
    if (piece.letter == 'y' || piece.text.size() > 2) return std::string(nameInPicture(piece, date));
    return fillIn(piece.text.size() == 1 ? "%d" : "%02d", piece.letter == 'd' ? date.day : date.month);
}

}  // namespace

std::string printInternationalDate(const DateTimeParts& date, DateTimeRestrictType format) {
    std::string text;
    for (const PicturePiece& piece : splitPicture(datePicture(format))) text += pieceText(piece, date);
    return text;
}

std::string formatDateTime(const DateTimeParts& value, DateTimeRestrictType format, DateSeparator separator) {
    const std::string between(separatorText(separator));
    const std::string day = fillIn("%02d", value.day);
    const std::string month = fillIn("%02d", value.month);
    const std::string year = shortYear(value.year);
    const std::string named = fillIn("%s %d, %04d", shortMonthName(value.month), value.day, value.year);
    // Without a separator only the fixed widths tell where the month ends.
    const std::string numeric =
        between.empty() ? month + day + year
                        : fillIn("%d%s%d%s%s", value.month, between, value.day, between, shortYear(value.year, "%d"));
    // Hour 15 becomes 3, while noon stays 12 and gets "pm".
    const int hour12 = value.hour > noon ? value.hour - noon : value.hour;
    const std::string_view mark = value.hour < noon ? "am" : "pm";

    using enum DateTimeRestrictType;
    switch (format) {
    case internationalLong:
    case internationalShort: return printInternationalDate(value, format);
    case internationalTime:
    case time12: return fillIn("%d:%02d:%02d %s", hour12, value.minute, value.second, mark);
    case namedDateTime12: return fillIn("%s  %d:%02d %s", named, hour12, value.minute, mark);
    case namedDateTime24: return fillIn("%s  %02d:%02d", named, value.hour, value.minute);
    case numericDateTime12: return fillIn("%s  %d:%02d %s", numeric, hour12, value.minute, mark);
    case numericDateTime24: return fillIn("%s  %02d:%02d", numeric, value.hour, value.minute);
    case namedDate: return std::string(named);
    case dayMonthYear: return day + between + month + between + year;
    case monthDayYear: return month + between + day + between + year;
    case yearMonthDay: return year + between + month + between + day;
    case monthYear: return month + between + year;
    case time24: return fillIn("%02d:%02d:%02d", value.hour, value.minute, value.second);
    }
    // Reached only when the format holds a number that is no enumerator, since the switch has a
    // case for each of them.
    return fillIn("%d-%d-%04d", value.month, value.day, value.year);
}

std::string formatInterval(const DateTimeParts& interval, TimeIntervalRestrictType format) {
    // The names bind by position, so they must follow the order of the members in DateTimeParts.
    const auto [years, months, days, hours, minutes, seconds] = interval;
    std::string text;
    if (format == TimeIntervalRestrictType::words) {
        const std::pair<int, std::string_view> parts[] = {{years, "year"}, {months, "month"},   {days, "day"},
                                                          {hours, "hour"}, {minutes, "minute"}, {seconds, "second"}};
        for (const auto& [count, unit] : parts) {
            // Parts that are zero are left out: two hours and one minute give "2 hours 1 minute".
            // The space goes before a part only when some text is already there.
            if (count) text += fillIn("%s%d %s%s", text.empty() ? "" : " ", count, unit, count > 1 ? "s" : "");
        }
    } else if (format == TimeIntervalRestrictType::numeric) {
        // Minutes are padded so that 2 hours and 5 minutes give "2:05". No length at all gives
        // "0:00" here, unlike the empty text in words.
        text = interval.hasDate() ? fillIn("%d-%02d-%02d %02d:%02d", years, months, days, hours, minutes)
                                  : fillIn("%d:%02d", hours, minutes);
        if (seconds) text += fillIn(":%02d", seconds);
    }
    return text;
}

std::string getCurrentDateTimeString() {
    // The named format uses no separator, so the one passed here has no effect.
    return formatDateTime(currentDateTime(), DateTimeRestrictType::namedDateTime24, DateSeparator::none);
}

std::string getTimeFromUID(uint32_t packed) {
    constexpr int firstYear = 1990;
    // The fields lie side by side from the low end: second, minute, hour, day, month and year,
    // with 6, 6, 5, 5, 4 and 6 bits. The year counts from firstYear, so a stored 4 means 1994 and
    // the largest, 63, means 2053.
    const auto field = [&](int shift, int bits) { return static_cast<int>(packed >> shift & ((1U << bits) - 1)); };
    return fillIn("%d %s %d %d:%d:%d", field(17, 5), shortMonthName(field(22, 4)), firstYear + field(26, 6),
                  field(12, 5), field(6, 6), field(0, 6));
}

}  // namespace vireo
