/*
 * Answers with wall-clock time split into calendar fields, or with a steady count for measuring
 * spans. A frozen time takes precedence over the system clock; toLocalTime converts whole seconds
 * and localTime adds the milliseconds they lack.
 */
#include "platform/system/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

std::optional<LocalTime> frozenTime;

template <class Clock>
int64_t millisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

LocalTime localTime() {
    if (frozenTime) return *frozenTime;
    const int64_t now = millisecondsOf<std::chrono::system_clock>();
    LocalTime time = toLocalTime(now / 1000);
    time.millisecond = static_cast<int>(now % 1000);
    return time;
}

LocalTime toLocalTime(int64_t secondsSince1970) {
    const std::time_t time = secondsSince1970;
    std::tm parts{};
    localtime_r(&time, &parts);
    const int second = std::min(parts.tm_sec, 59);  // a leap second
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The millisecond
    // stays 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, second};
}

void freezeLocalTime(std::optional<LocalTime> time) {
    frozenTime = time;
}

uint64_t tickCount() {
    return millisecondsOf<std::chrono::steady_clock>();
}

void sleepFor(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
