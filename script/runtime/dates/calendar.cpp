/*
 * Converts between serials and calendar dates or clock times by way of a day number that starts at
 * 0 on 1 January of year 1. Building a serial lets months and days carry before the range is
 * checked. Splitting rounds to the second, and the date and the time use the same rounding so that
 * they agree at midnight.
 */
#include "script/runtime/dates/calendar.h"

#include <array>
#include <cmath>

namespace vss {
namespace {

constexpr int dayNumberOfSerialZero = 693593;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;
constexpr double daysPerYear = 365.2425;

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The result runs from 0 to 86400 inclusive. 86400 means the next midnight, which dayNumberOf adds
// as a day and DateTimeSplit turns into 0:00:00.
int roundedSeconds(double serial) {
    return static_cast<int>(std::nearbyint(std::fabs(serial - std::trunc(serial)) * secondsPerDay));
}

int dayNumberOf(double serial) {
    return static_cast<int>(serial) + dayNumberOfSerialZero + roundedSeconds(serial) / secondsPerDay;
}

}  // namespace

int daysInMonth(int year, int month) {
    constexpr std::array lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths.at(month - 1) + (month == 2 && isLeapYear(year) ? 1 : 0);
}

int DateDayNumber(CalendarDate date) {
    const int years = date.year - 1;
    int days = 365 * years + years / 4 - years / 100 + years / 400;
    for (int month = 1; month < date.month; ++month) days += daysInMonth(date.year, month);
    return days + date.day - 1;
}

std::optional<double> DateSerial(CalendarDate date) {
    if (date.year < 0) return {};
    if (date.year < 100) date.year += 1900;
    // Division truncates towards zero, so months below 1 need their own formula: month 14 carries
    // one year and becomes 2, month 0 carries -1 and becomes 12.
    const int carriedYears = date.month > 0 ? (date.month - 1) / 12 : date.month / 12 - 1;
    date.year += carriedYears;
    date.month -= carriedYears * 12;

    const double serial = DateDayNumber(date) - dayNumberOfSerialZero;
    return isDateSerial(serial) ? std::optional(serial) : std::nullopt;
}

double DateTimeSerial(ClockTime time) {
    return (time.hour * secondsPerHour + time.minute * 60 + time.second) / double{secondsPerDay};
}

double joinDateAndTime(double date, double time) {
    // Day -1 at 6:00 is -1.25; adding would give -0.75, which is 18:00 on day 0.
    return date < 0 ? date - time : date + time;
}

CalendarDate DateSplit(double serial) {
    // Serial 60 is day number 693653. The year settles at 1900, which begins at 693595, so day
    // becomes 59 and, less 31 for January, 28 February.
    const int dayNumber = dayNumberOf(serial);
    CalendarDate date{static_cast<int>(dayNumber / daysPerYear)};  // never too late, at most two years early
    while (DateDayNumber({date.year + 1}) <= dayNumber) ++date.year;
    date.day += dayNumber - DateDayNumber(date);
    while (date.day > daysInMonth(date.year, date.month)) date.day -= daysInMonth(date.year, date.month++);
    return date;
}

ClockTime DateTimeSplit(double serial) {
    const int seconds = roundedSeconds(serial) % secondsPerDay;
    return {seconds / secondsPerHour, seconds % secondsPerHour / 60, seconds % 60};
}

int weekdayOf(double serial) {
    // Day number 0 is a Monday and gives 2.
    return (dayNumberOf(serial) + 1) % 7 + 1;
}

}  // namespace vss
