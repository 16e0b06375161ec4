#pragma once

// The library's one log, in which data sources and queries are described.

#include <string_view>

namespace vireo {

void showDescription();
void toggleShowDescription();
/// Does not show the window.
void addDescribeLine(std::string_view text);
void destroyDescribeWindow();

}  // namespace vireo
