#pragma once

// A packed date holds, from the top bit down, the years since 1990 (6 bits), the month (4), the day (5), the hour (5),
// the minute (6) and the second (6).

#include <cstdint>

#include "fcore/object/core/ref_object.h"

namespace vireo {

class DateTimeValue;

/// The local date and time now.
uint32_t GETPACKEDDATE();
Ref<DateTimeValue> GETPACKEDDATEVALUE(uint32_t packed);

/// What tells one filled form from all others.
struct UniqueId {
    uint32_t installation = 0;
    uint32_t date = 0;

    bool operator==(const UniqueId&) const = default;
};

/// This installation's number, which the shell sets at start-up.
extern uint32_t _INSTALLEDUNIQUEID;

/// A new id. Its date is later than that of every id given out before in this run.
UniqueId GETFORMUNIQUEID();

}  // namespace vireo
