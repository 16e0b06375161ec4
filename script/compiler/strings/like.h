#pragma once

#include <string_view>

namespace vss {

/// The LIKE operator. Raises "Illegal LIKE pattern" when matching reaches a faulty character list.
bool StrLike(std::string_view text, std::string_view pattern, bool ignoreCase);

}  // namespace vss
