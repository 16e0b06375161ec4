#pragma once

#include <optional>
#include <string_view>

#include "script/runtime/value/cell.h"

namespace vss {

struct NumberPunctuation {
    char decimal;
    char thousands;
};

enum class ParseStatus { ok = 0, notANumber = -2, overflow = -3, underflow = -4 };

/// As the requested type of plain text: the smallest of INTEGER, LONG and DOUBLE that holds the number.
constexpr ValType smallestFittingType = ValType::null;

/// Reads a number into the cell, which is left alone on failure. With punctuation the text is a user's: it may have
/// blanks, thousands characters and a percent sign, the requested types EMPTY and NULL give a DOUBLE, and a number
/// too small to hold is 0. Without, it is a literal of the language, less its type suffix.
ParseStatus NumParse(std::string_view text, Cell& cell, ValType requested,
                     std::optional<NumberPunctuation> punctuation = std::nullopt);

}  // namespace vss
