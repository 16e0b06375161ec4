/*
 * Converts between raw bytes and their hexadecimal text, written as pairs of digits with spaces
 * between.
 */
#pragma once

#include <string>
#include <string_view>

namespace test {

/// The bytes of a text such as "36 00 FF".
inline std::string fromHex(std::string_view hex) {
    std::string bytes;
    // Blanks between pairs are optional; past the last pair the search gives npos, which ends the
    // loop.
    for (size_t at = hex.find_first_not_of(" \n"); at < hex.size(); at = hex.find_first_not_of(" \n", at + 2)) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

inline std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += {digits[byte >> 4], digits[byte & 0xF]};
    }
    return hex;
}

}  // namespace test
