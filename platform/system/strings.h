#pragma once

// Operations on strings of bytes that hold in any encoding.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Without the blanks, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

/// Takes off the text what stands before the first separator, and the separator; all of it when there is none.
std::string_view takeUntil(std::string_view& text, char separator);

/// '*' in the pattern matches any run of bytes and '?' any one.
bool matchesWildcards(std::string_view text, std::string_view pattern);

/// The number in `size` bytes, at most 4, with the lowest first. What lies beyond the end counts as 0.
uint32_t littleEndianAt(std::string_view bytes, size_t offset, size_t size);
std::string littleEndianBytes(uint64_t number, size_t size);

}  // namespace platform
