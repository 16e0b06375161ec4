#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct LocalTime {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalTime&) const = default;
};

LocalTime localTime();
LocalTime toLocalTime(int64_t secondsSince1970);

/// Makes localTime answer with `time` until it is called with nothing. The system's clock is never set.
void freezeLocalTime(std::optional<LocalTime> time);

/// Milliseconds on a clock that never jumps.
uint64_t tickCount();
void sleepFor(unsigned milliseconds);

}  // namespace platform
