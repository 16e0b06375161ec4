/*
 * Reads typed times of day and intervals into DateTimeParts. Small helpers take numbers and unit
 * words off a TextReader, and a missing number leaves its part as it was. parseTime applies the AM
 * or PM mark before it checks the ranges. parseInterval tries words first, then the short form
 * with colons, and lets storable() decide whether the result is accepted.
 */
#include <utility>

#include "fcore/object/strings/text_reader.h"
#include "fcore/object/values/date_time_text.h"

namespace vireo {
namespace {

constexpr int noon = 12;

using Part = int DateTimeParts::*;

/// Longer words stand before the shorter ones that they begin with.
constexpr std::pair<std::string_view, Part> unitWords[] = {
    {"Days", &DateTimeParts::day},   {"Day", &DateTimeParts::day},        {"Hours", &DateTimeParts::hour},
    {"Hour", &DateTimeParts::hour},  {"Minutes", &DateTimeParts::minute}, {"Minute", &DateTimeParts::minute},
    {"min", &DateTimeParts::minute}, {"Seconds", &DateTimeParts::second}, {"Second", &DateTimeParts::second},
    {"sec", &DateTimeParts::second}, {"Months", &DateTimeParts::month},   {"Month", &DateTimeParts::month},
    {"Mon", &DateTimeParts::month},  {"Years", &DateTimeParts::year},     {"Year", &DateTimeParts::year},
};

// The result points to a member of DateTimeParts, so the caller can set the matching field; null
// means that no unit follows.
Part findUnit(TextReader& text) {
    for (const auto& [word, part] : unitWords) {
        if (text.skipWord(word)) return part;
    }
    return nullptr;
}

/// Reads a number, with any blanks around it, into `part`.
bool readPart(TextReader& text, int& part) {
    const auto number = text.skipBlanks().parseInteger();
    text.skipBlanks();
    if (number) part = *number;
    return number.has_value();
}

/// The hour of the day that an hour with the mark that follows, if one does, stands for.
int parseAMPM(TextReader text, int hour) {
    // 3 PM is 15 and 12 PM stays 12, while 12 AM is 0. An hour such as 13 PM becomes 25, which
    // parseTime then refuses.
    if (text.skipWord("PM") || text.skipWord("P.M.")) return hour == noon ? noon : hour + noon;
    if (text.skipWord("AM") || text.skipWord("A.M.")) return hour == noon ? 0 : hour;
    return hour;
}

std::optional<DateTimeParts> parseIntervalInWords(TextReader text) {
    DateTimeParts interval;
    // anyPair keeps empty text from passing as an interval of nothing. "2 Days, 3 Hours and 5 min"
    // takes three rounds, and a unit given twice keeps its last count.
    for (bool anyPair = false;; anyPair = true) {
        text.skipBlanks().skip(',');
        text.skipBlanks().skipWord("and");
        if (anyPair && text.skipBlanks().atEnd()) return interval;
        int count = 0;
        const Part unit = readPart(text, count) ? findUnit(text) : nullptr;
        if (!unit) return std::nullopt;
        interval.*unit = count;
    }
}

// Carries a single time: 90 seconds become 1 minute and 30 seconds, but 130 leave 70.
void carryOnce(int& part, int limit, int& larger) {
    if (part < limit) return;
    part -= limit;
    ++larger;
}

// Accepts "h:m" or "y-m-d h:m", either with seconds. The first number is taken as the hour until a
// '-' shows that it was the year.
std::optional<DateTimeParts> parseShortInterval(TextReader text) {
    DateTimeParts typed;
    if (!readPart(text, typed.hour)) return std::nullopt;
    if (text.skip('-')) {
        typed.year = typed.hour;
        const bool complete =
            readPart(text, typed.month) && text.skip('-') && readPart(text, typed.day) && readPart(text, typed.hour);
        if (!complete) return std::nullopt;
    }
    if (!text.skip(':') || !readPart(text, typed.minute)) return std::nullopt;
    if (!text.atEnd() && !text.skip(':')) return std::nullopt;
    readPart(text, typed.second);

    DateTimeParts carried = typed;
    // The order lets a carry ripple upwards: 23:59:75 becomes 24:00:15 and then 1 day and 15
    // seconds.
    carryOnce(carried.second, secondsPerMinute, carried.minute);
    carryOnce(carried.minute, minutesPerHour, carried.hour);
    carryOnce(carried.hour, hoursPerDay, carried.day);
    return carried.storable() ? carried : typed;
}

}  // namespace

std::optional<DateTimeParts> parseTime(std::string_view source) {
    TextReader text{trimWhiteSpace(source)};
    if (text.skipWord("now")) return DateTimeParts().at(currentDateTime());

    DateTimeParts time;
    if (!readPart(text, time.hour)) return std::nullopt;
    if (text.skip(':')) {
        if (!readPart(text, time.minute)) return std::nullopt;
        if (text.skip(':')) readPart(text, time.second);
    }
    time.hour = parseAMPM(text, time.hour);
    // Runs after the AM or PM mark is applied, so it checks the hour on the 24-hour clock.
    if (time.hour >= hoursPerDay || time.minute >= minutesPerHour || time.second >= secondsPerMinute)
        return std::nullopt;
    return time;
}

std::optional<DateTimeParts> parseInterval(std::string_view text) {
    // Both attempts get a reader of their own, so a failed first one leaves the second at the
    // start of the text.
    auto interval = parseIntervalInWords({text});
    if (!interval) interval = parseShortInterval({text});
    return interval && interval->storable() ? interval : std::nullopt;
}

}  // namespace vireo
