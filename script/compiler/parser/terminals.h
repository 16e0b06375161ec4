#pragma once

#include <set>
#include <string_view>

namespace vss {

/// Terminals of the grammar, by name.
using TerminalSet = std::set<std::string_view>;

int terminalCount();
std::string_view terminalName(int terminal);

}  // namespace vss
