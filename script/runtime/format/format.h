#pragma once

#include <string>
#include <string_view>

#include "script/runtime/value/cell.h"

namespace vss {

class Session;

/// The text of FORMAT: a value under a named format, a picture, or no format at all. The cell is converted in place
/// to what the format needs.
std::string FmtFormat(Session& session, Cell& value, std::string_view format);

}  // namespace vss
