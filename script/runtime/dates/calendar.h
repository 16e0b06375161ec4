#pragma once

#include <optional>

namespace vss {

/// A serial counts days from 30 December 1899. Its fraction is the time of day, measured away from zero.
inline constexpr double firstDateSerial = -657434;  ///< 1 January 100.
inline constexpr double endDateSerial = 2958466;    ///< 1 January 10000, which is no longer valid.

struct CalendarDate {
    int year = 0;
    int month = 1;
    int day = 1;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

constexpr bool isDateSerial(double serial) {
    return serial >= firstDateSerial && serial < endDateSerial;
}

int daysInMonth(int year, int month);

/// Days since 1 January of year 1. The month is 1 to 12.
int DateDayNumber(CalendarDate date);

/// Years below 100 are 19xx; months and days beyond their range carry. Nothing for a date outside the valid range.
std::optional<double> DateSerial(CalendarDate date);
double DateTimeSerial(ClockTime time);
double joinDateAndTime(double date, double time);

/// These take a valid serial and round it to the second, which may carry into the next day.
CalendarDate DateSplit(double serial);
ClockTime DateTimeSplit(double serial);
/// 1 is Sunday.
int weekdayOf(double serial);

}  // namespace vss
