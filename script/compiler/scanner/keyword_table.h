#pragma once

#include <optional>
#include <string_view>

#include "script/compiler/scanner/token.h"

namespace vss {

/// The token of that name, whatever the case of its letters. The internal names are found too.
std::optional<Token> ParseKeywordFind(std::string_view text);

/// The same as a token number, or -1.
int ParseIsKeyword(std::string_view text);

}  // namespace vss
