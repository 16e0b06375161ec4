/*
 * Packs the clock's reading into 32 bits and back through one table, layout, and builds unique ids
 * on top of it. The year has the highest bits, so a later date packs to a larger number, which
 * GETFORMUNIQUEID relies on.
 */
#include "filler/document/form/packed_date.h"

#include <algorithm>

#include "fcore/object/values/date_time_value.h"

namespace vireo {
namespace {

// Six bits hold 0 to 63, so the years run from 1990 to 2053.
constexpr int firstYear = 1990;

struct PackedPart {
    int DateTimeParts::*part;
    int shift;
    uint32_t mask;
};

constexpr PackedPart layout[] = {
    {&DateTimeParts::year, 26, 0x3F}, {&DateTimeParts::month, 22, 0x0F}, {&DateTimeParts::day, 17, 0x1F},
    {&DateTimeParts::hour, 12, 0x1F}, {&DateTimeParts::minute, 6, 0x3F}, {&DateTimeParts::second, 0, 0x3F},
};

}  // namespace

uint32_t _INSTALLEDUNIQUEID = 0;

uint32_t GETPACKEDDATE() {
    DateTimeParts now = currentDateTime();
    now.year -= firstYear;
    uint32_t packed = 0;
    for (const auto& [part, shift, mask] : layout) packed |= (static_cast<uint32_t>(now.*part) & mask) << shift;
    return packed;
}

Ref<DateTimeValue> GETPACKEDDATEVALUE(uint32_t packed) {
    DateTimeParts parts;
    for (const auto& [part, shift, mask] : layout) parts.*part = static_cast<int>(packed >> shift & mask);
    parts.year += firstYear;
    return makeRef<DateTimeValue>(parts);
}

UniqueId GETFORMUNIQUEID() {
    static UniqueId lastUniqueId;
    // A second id within the same second takes the last date plus 1: after 500, a clock still at
    // 500 gives 501.
    lastUniqueId = {_INSTALLEDUNIQUEID, std::max(GETPACKEDDATE(), lastUniqueId.date + 1)};
    return lastUniqueId;
}

}  // namespace vireo
