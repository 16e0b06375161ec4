#pragma once

// Text is Windows-1252 inside the suite and in its files, and UTF-8 wherever it meets the system.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string toUtf8(std::string_view text);
/// Characters that the code page lacks, and bytes that are no UTF-8, become '?'.
std::string fromUtf8(std::string_view utf8);

/// The bytes of each character that fromUtf8 makes of the text, in order.
std::vector<std::string_view> splitUtf8(std::string_view utf8);
/// The first character of UTF-8 text; '?' for a malformed sequence, 0 for none.
char32_t firstCharacter(std::string_view utf8);

/// As fromUtf8, but what the code page cannot express keeps its bytes, so that unpackUtf8 can give it back.
std::string packUtf8(std::string_view utf8);
std::string unpackUtf8(std::string_view packed);

/// As fromUtf8, but a character that the code page lacks becomes the nearest one that it has: a narrow or a figure
/// space the no-break space, another space the blank, a typographic apostrophe the plain one. None when a character
/// has no such neighbour.
std::optional<std::string> nearestInCodePage(std::string_view utf8);

char32_t toUnicode(char c);
/// The code page's byte for a character, or 0 when it has none.
char fromUnicode(char32_t character);

char toUpper(char c);
char toLower(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

bool isUpper(char c);
bool isLower(char c);
bool isLetter(char c);
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Dictionary order: negative, 0 or positive. Accented letters sort beside their plain ones, and a small letter
/// comes just before its capital.
int collate(std::string_view a, std::string_view b);
int collateIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
