#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vss {

/// The type suffixes, in the order of the declared types 1 to 6 that they stand for.
inline constexpr std::string_view typeSuffixes = "%&!#@$";

constexpr bool isSuffix(char c) {
    return typeSuffixes.find(c) != std::string_view::npos;
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool isLetter(char c) {
    return upperAscii(c) >= 'A' && upperAscii(c) <= 'Z';
}

constexpr bool isNameCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f';
}

inline std::string upperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upperAscii(c);
    return result;
}

constexpr bool sameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

}  // namespace vss
