#pragma once

#include <string_view>
#include <vector>

#include "platform/system/settings.h"

namespace vireo {

/// Where the tool bar's layout and its icon sets are kept.
platform::Settings tilebarSettings();

/// The numbers of a setting such as "12,0,-3", up to the first thing that is none.
std::vector<int> parseNumbers(std::string_view text);
std::string joinNumbers(const std::vector<int>& numbers);

/// Sets a key unless it has that value already, which spares writing the file.
void keepSetting(std::string_view key, std::string_view value);

}  // namespace vireo
