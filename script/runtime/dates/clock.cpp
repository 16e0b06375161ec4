/*
 * Reads the platform's date and time and turns them into serials or seconds since midnight.
 */
#include "script/runtime/dates/clock.h"

#include "script/services/platform_service.h"

namespace vss {
namespace {

TimeRecord currentTime() {
    TimeRecord time{};
    _VASPFGETTIME(nullptr, &time);
    return time;
}

}  // namespace

CalendarDate currentDate() {
    DateRecord date{};
    _VASPFGETDATE(nullptr, &date);
    return {date.year, date.month, date.day};
}

double currentDateSerial() {
    return DateSerial(currentDate()).value_or(0);
}

double currentSerial() {
    // Midnight may pass between the two readings.
    for (;;) {
        const double date = currentDateSerial();
        const TimeRecord time = currentTime();
        // A changed date means that the time may belong to either day, so both are read again.
        if (date != currentDateSerial()) continue;
        // Half a second rounds up: 23:59:59.70 becomes 86400 / 86400 = 1 and lands on the next
        // day.
        return date + DateTimeSerial({time.hour, time.minute, time.second + (time.hundredths >= 50 ? 1 : 0)});
    }
}

float secondsSinceMidnight() {
    const TimeRecord time = currentTime();
    return static_cast<float>(time.hour * 3600 + time.minute * 60 + time.second + time.hundredths * 0.01);
}

}  // namespace vss
