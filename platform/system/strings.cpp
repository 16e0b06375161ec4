/*
 * Trims, splits and matches text byte by byte, and converts numbers to and from little-endian
 * bytes. The views returned point into the caller's text, which must outlive them.
 */
#include "platform/system/strings.h"

#include <algorithm>

namespace platform {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
    // view.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // "a;b" gives "a" and leaves "b". Without a separator the piece is the whole text, and the
    // minimum keeps the extra 1 from reaching past its end.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

bool matchesWildcards(std::string_view text, std::string_view pattern) {
    // Only the latest '*' ever has to take more, so there is no deeper backtracking.
    size_t afterStar = std::string_view::npos;
    size_t takenByStar = 0;
    size_t p = 0;
    for (size_t t = 0; t < text.size();) {
        const bool more = p < pattern.size();
        if (more && pattern[p] == '*') {
            afterStar = ++p;
            takenByStar = t;
        } else if (more && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (afterStar != std::string_view::npos) {
            // The star takes one more byte and the rest is tried again: for "aab" and "*ab", the
            // 'b' fails at the second 'a', so matching resumes there.
            p = afterStar;
            t = ++takenByStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

uint32_t littleEndianAt(std::string_view bytes, size_t offset, size_t size) {
    uint32_t number = 0;
    for (size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        // Going through uint8_t keeps bytes from 0x80 up from spreading their sign over the higher
        // bits.
        number |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << 8 * i;
    }
    return number;
}

std::string littleEndianBytes(uint64_t number, size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

}  // namespace platform
