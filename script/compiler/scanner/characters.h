#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace vss {

/// The declared type, from 1 to 6, that a suffix stands for; 0 for any other character.
constexpr uint16_t LexSuffixType(char c) {
    const size_t index = std::string_view("%&!#@$").find(c);
    return index == std::string_view::npos ? 0 : static_cast<uint16_t>(index + 1);
}

constexpr bool isSuffix(char c) {
    return LexSuffixType(c) != 0;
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
