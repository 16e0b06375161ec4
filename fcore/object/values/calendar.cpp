/*
 * Does the calendar arithmetic for DateTimeParts, passing through std::chrono days for day numbers
 * and weekdays, where the time of day plays no part. Those conversions do not check their input;
 * validMonthDay is the test to make before them.
 */
#include "fcore/object/values/calendar.h"

#include <chrono>

#include "platform/system/clock.h"

namespace vireo {
namespace {

namespace chrono = std::chrono;

// This is day 0, so 1 January 1900 is day 2.
constexpr chrono::sys_days dayZero = chrono::December / 30 / 1899;

chrono::sys_days daysOf(const DateTimeParts& date) {
    return chrono::year(date.year) / date.month / date.day;
}

}  // namespace

bool DateTimeParts::storable() const {
    // Only the width of the field counts, not the calendar: 31 fits the month's 5 bits and 32 does
    // not.
    const auto fits = [](int part, int bits) { return part >= 0 && part < 1 << bits; };
    return fits(year, 16) && fits(month, 5) && fits(day, 6) && fits(hour, 6) && fits(minute, 7) && fits(second, 7);
}

bool leapYearP(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
    constexpr int lengths[monthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > monthsPerYear) return 0;
    // The condition adds its 0 or 1 to the length: February has 29 days in 2000 but 28 in 1900.
    return lengths[month - 1] + (month == 2 && leapYearP(year));
}

bool validMonthDay(int year, int month, int day) {
    return day >= 1 && day <= daysInMonth(year, month);
}

int32_t dayNumber(const DateTimeParts& date) {
    return static_cast<int32_t>((daysOf(date) - dayZero).count());
}

DateTimeParts dateOfDayNumber(int32_t days) {
    const chrono::year_month_day date = dayZero + chrono::days(days);
    return {int(date.year()), static_cast<int>(unsigned(date.month())), static_cast<int>(unsigned(date.day()))};
}

int weekday(const DateTimeParts& date) {
    return static_cast<int>(chrono::weekday(daysOf(date)).c_encoding());
}

DateTimeParts currentDateTime() {
    const platform::LocalTime now = platform::localTime();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

int getCurrentYear() {
    return currentDateTime().year;
}

}  // namespace vireo
