#pragma once

#include "script/runtime/dates/calendar.h"

namespace vss {

CalendarDate currentDate();
double currentDateSerial();
/// The date and time as a serial, rounded to the second.
double currentSerial();
/// Seconds since midnight, with hundredths.
float secondsSinceMidnight();

}  // namespace vss
