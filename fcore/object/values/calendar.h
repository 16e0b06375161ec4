#pragma once

#include <compare>
#include <cstdint>

namespace vireo {

/// A date, a time of day, both, or a length of time.
struct DateTimeParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool hasDate() const { return year || month || day; }
    /// Midnight counts as no time.
    bool hasTime() const { return hour || minute || second; }
    /// Whether every part fits its field in a file.
    bool storable() const;
    /// This date with the time of day of `time`.
    DateTimeParts at(const DateTimeParts& time) const {
        return {year, month, day, time.hour, time.minute, time.second};
    }

    auto operator<=>(const DateTimeParts&) const = default;
};

constexpr int monthsPerYear = 12;
constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;
constexpr int secondsPerMinute = 60;

bool leapYearP(int year);
/// 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);
bool validMonthDay(int year, int month, int day);

/// The days from 30 December 1899 to the date; negative before it.
int32_t dayNumber(const DateTimeParts& date);
DateTimeParts dateOfDayNumber(int32_t days);
/// 0 for Sunday.
int weekday(const DateTimeParts& date);

DateTimeParts currentDateTime();
int getCurrentYear();

}  // namespace vireo
