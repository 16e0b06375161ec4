#pragma once

#include <optional>
#include <string_view>

namespace vss {

class Locale;

/// The serial of a date, a time or both. The letters Y, M and D of the order picture, or else of the locale's short
/// date, give the order of the date's parts. With a second reading, one other order is tried for an impossible date.
std::optional<double> DateParse(const Locale& locale, std::string_view text, std::string_view orderPicture = {},
                                bool secondReading = false);

}  // namespace vss
