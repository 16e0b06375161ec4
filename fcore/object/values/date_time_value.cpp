/*
 * Compares, adds, stores and prints dates and intervals that share one set of six parts. Sums are
 * made part by part and may overflow until handleCarries brings them back into range. Printing and
 * parsing go through the text functions for dates, except for the database forms, which are built
 * here. In a file, five parts share one 32-bit word and the year has a number of its own.
 */
#include "fcore/object/values/date_time_value.h"

#include <cmath>

#include "fcore/object/file/file.h"
#include "fcore/object/strings/stream.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag dateTimeParts = 840;
constexpr Tag dateTimeYear = 841;
}  // namespace tag

namespace {

constexpr int secondsPerHour = secondsPerMinute * minutesPerHour;
constexpr int secondsPerDay = secondsPerHour * hoursPerDay;

/// Where each part but the year lies in the packed word.
constexpr struct {
    // Writing and reading both walk this table, so a changed shift or mask changes the stored
    // format. The fields do not overlap: the second takes bits 0 to 6, the minute 7 to 13, the
    // hour 14 to 19, the day 20 to 25 and the month 26 to 30.
    int DateTimeParts::*part;
    int shift;
    uint32_t mask;
} packedFields[] = {
    {&DateTimeParts::month, 26, 0x1F}, {&DateTimeParts::day, 20, 0x3F},   {&DateTimeParts::hour, 14, 0x3F},
    {&DateTimeParts::minute, 7, 0x7F}, {&DateTimeParts::second, 0, 0x7F},
};

void readPackedParts(File& file, DateTimeParts& parts) {
    const auto word = file.read<uint32_t>();
    for (const auto& field : packedFields) parts.*field.part = static_cast<int>(word >> field.shift & field.mask);
}

DateTimeParts sum(const DateTimeParts& a, const DateTimeParts& b) {
    return {a.year + b.year, a.month + b.month,   a.day + b.day,
            a.hour + b.hour, a.minute + b.minute, a.second + b.second};
}

// Moves whole multiples of the limit into the larger part: 75 seconds leave 15 and add 1 minute.
void carry(int& part, int limit, int& larger) {
    larger += part / limit;
    part %= limit;
}

std::string databaseDate(const DateTimeParts& date) {
    return fillIn("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::string databaseTimestamp(std::string_view pattern, const DateTimeParts& value) {
    return fillIn(pattern, value.year, value.month, value.day, value.hour, value.minute, value.second);
}

std::string databaseTime(const DateTimeParts& time) {
    return fillIn("%02d:%02d:%02d", time.hour, time.minute, time.second);
}

}  // namespace

bool DTBaseValue::EqlValue(const Value& other) const {
    // The cast is unchecked, so the caller must pass a date or an interval.
    return parts == static_cast<const DTBaseValue&>(other).parts;
}

// Text is parsed as the kind of value that this object is. When that fails, or the other value is
// of another kind, the result is unordered, which makes Greater, Less and Equal all false.
std::partial_ordering DTBaseValue::compare(const Value& other) const {
    if (const auto* value = as<DTBaseValue>(&other)) return parts <=> value->parts;
    Ref<DTBaseValue> parsed;
    if (const auto* text = as<MultiParagraph>(&other)) {
        parsed = typep(this, type::dateTimeValue) ? Ref<DTBaseValue>(parseDateTimeValue(*text))
                                                  : parseTimeIntervalValue(*text);
    }
    return parsed ? parts <=> parsed->parts : std::partial_ordering::unordered;
}

bool DTBaseValue::Greater(const Value& other) const {
    return std::is_gt(compare(other));
}

bool DTBaseValue::Less(const Value& other) const {
    return std::is_lt(compare(other));
}

bool DTBaseValue::Equal(const Value& other) const {
    return std::is_eq(compare(other));
}

// Goes from the smallest part up, because each carry can push the next part over its limit.
void DTBaseValue::handleCarries() {
    carry(parts.second, secondsPerMinute, parts.minute);
    carry(parts.minute, minutesPerHour, parts.hour);
    carry(parts.hour, hoursPerDay, parts.day);
    // Months differ in length, so days can become months only when a month is known. An interval,
    // or a time of day without a date, keeps its surplus days.
    if (!typep(this, type::dateTimeValue) || parts.month == 0) return;
    // The month counts from 0 during the carry, so that 12 stays December: month 14 becomes 13,
    // which leaves 1 and adds a year, and ends as month 2.
    carry(--parts.month, monthsPerYear, parts.year);
    ++parts.month;
    // Counting from the first of the month lets the calendar settle any surplus of days. 31
    // January 1994 plus one month arrives here as day 31 of February and becomes 3 March. The time
    // of day is then put back.
    parts = dateOfDayNumber(dayNumber({parts.year, parts.month, 1}) + parts.day - 1).at(parts);
}

void DTBaseValue::newwrite(File& file, uddword) const {
    // The parts are not masked below, so one that is too large would spill into its neighbour. A
    // value that fails this check writes nothing and marks the file as failed.
    if (!parts.storable()) return file.fail();
    uint32_t word = 0;
    for (const auto& field : packedFields) word |= static_cast<uint32_t>(parts.*field.part) << field.shift;
    file.writeNumberAttrib<uint32_t>(tag::dateTimeParts, word);
    file.writeNumberAttrib<uint16_t>(tag::dateTimeYear, parts.year);
}

// The word and the year come under separate tags, so either may come first. False tells the caller
// that the tag belongs to neither.
bool DTBaseValue::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::dateTimeParts: readPackedParts(file, parts); return true;
    case tag::dateTimeYear: parts.year = file.read<uint16_t>(); return true;
    default: return false;
    }
}

// Here the two numbers have no tags, so the word must be read before the year.
void DTBaseValue::read(File& file) {
    readPackedParts(file, parts);
    parts.year = file.read<uint16_t>();
}

Ref<TimeIntervalValue> TimeIntervalValue::addInterval(const TimeIntervalValue& interval) const {
    auto total = makeRef<TimeIntervalValue>(sum(parts, interval.parts));
    total->handleCarries();
    return total;
}

Ref<MultiParagraph> TimeIntervalValue::print(TimeIntervalRestrictType format) const {
    const std::string text = formatInterval(parts, format);
    // Only the form in words can be empty, so printInternal, which prints numbers, gets a text
    // even for an interval of no length.
    return text.empty() ? nullptr : makeRef<MultiParagraph>(text);
}

Ref<MultiParagraph> TimeIntervalValue::printInternal() const {
    return print(TimeIntervalRestrictType::numeric);
}

void TimeIntervalValue::printDBInternal(Stream& stream, bool) const {
    if (parts.hasDate()) return stream.write(databaseTimestamp("%d-%d-%d %d:%02d:%02d", parts));
    stream.write(fillIn("%d:%02d:%02d", parts.hour, parts.minute, parts.second));
}

DateTimeValue::DateTimeValue(int32_t days, double fraction) : DTBaseValue(dateOfDayNumber(days)) {
    // All the seconds of the day go into one part, and the carries spread them: 0.75 gives 64800
    // seconds, which become 18:00:00. A fraction that rounds up to 86400 seconds moves on to
    // midnight of the next day. The sign is dropped because the time counts forward from midnight
    // even for days before the first.
    parts.second = static_cast<int>(std::lround(std::fabs(fraction) * secondsPerDay));
    handleCarries();
}

void DateTimeValue::getCurrentDate() {
    // Takes the date from the clock and keeps this value's time; getCurrentTime does the reverse.
    parts = currentDateTime().at(parts);
}

void DateTimeValue::getCurrentTime() {
    parts = parts.at(currentDateTime());
}

int32_t DateTimeValue::numberDaysSinceAD() const {
    // A value without a valid month and day counts as day 0, so scriptDate gives just the fraction
    // for a time of day.
    return validMonthDay(parts.year, parts.month, parts.day) ? dayNumber(parts) : 0;
}

double DateTimeValue::scriptDate() const {
    const int seconds = (parts.hour * minutesPerHour + parts.minute) * secondsPerMinute + parts.second;
    return numberDaysSinceAD() + static_cast<double>(seconds) / secondsPerDay;
}

Ref<DateTimeValue> DateTimeValue::addInterval(const TimeIntervalValue& interval) const {
    auto later = makeRef<DateTimeValue>(sum(parts, interval.parts));
    later->handleCarries();
    return later;
}

Ref<MultiParagraph> DateTimeValue::print(DateTimeRestrictType format, DateSeparator separator) const {
    return makeRef<MultiParagraph>(formatDateTime(parts, format, separator));
}

Ref<MultiParagraph> DateTimeValue::printInternal() const {
    using enum DateTimeRestrictType;
    // A value without a time prints as a date such as "03-05-94", even if it is empty. One with
    // both halves leaves out the seconds.
    return print(!parts.hasTime() ? monthDayYear : parts.hasDate() ? namedDateTime12 : time24, DateSeparator::dash);
}

void DateTimeValue::printDBInternal(Stream& stream, bool) const {
    if (!parts.hasTime()) return stream.write(databaseDate(parts));
    if (!parts.hasDate()) return stream.write(databaseTime(parts));
    stream.write(databaseTimestamp("%04d-%02d-%02d %02d:%02d:%02d.000000", parts));
}

void DateTimeValue::printDBDateInternal(Stream& stream, int sqlType) const {
    switch (sqlType) {
    case sqlDate: return stream.write(databaseDate(parts));
    case sqlTime: return stream.write(databaseTime(parts));
    // Any other column type gets both halves, even if one of them is empty.
    default: return stream.write(databaseTimestamp("%04d-%02d-%02d %02d:%02d:%02d", parts));
    }
}

Ref<DateTimeValue> parseDateTimeValue(const MultiParagraph& text) {
    const std::string plain = text.plainText();
    auto parts = parseDateTime(plain, DateTimeRestrictType::monthDayYear);
    // parseDateTime works on its own copy of the view, so the second attempt starts again at the
    // beginning of the text.
    if (!parts) parts = parseTime(plain);
    return parts ? makeRef<DateTimeValue>(*parts) : nullptr;
}

Ref<TimeIntervalValue> parseTimeIntervalValue(const MultiParagraph& text) {
    const auto parts = parseInterval(text.plainText());
    return parts ? makeRef<TimeIntervalValue>(*parts) : nullptr;
}

Owned<Object> newDateTimeValue() {
    return makeOwned<DateTimeValue>();
}

Owned<Object> newTimeIntervalValue() {
    return makeOwned<TimeIntervalValue>();
}

}  // namespace vireo
