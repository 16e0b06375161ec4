#pragma once

#include <compare>

namespace vireo {

/// A place in a rich text. The end of a wrapped line and the start of the next one are the same place.
struct Cursorpos {
    /// The character within the line, from 0 to the line's length.
    int index = 0;
    /// Counted over all paragraphs, from 0.
    int line = 0;

    static constexpr Cursorpos none() { return {-1, -1}; }
    constexpr bool setP() const { return index != -1; }

    static constexpr Cursorpos minPos(Cursorpos a, Cursorpos b) { return b < a ? b : a; }
    static constexpr Cursorpos maxPos(Cursorpos a, Cursorpos b) { return a < b ? b : a; }

    constexpr bool operator==(const Cursorpos&) const = default;
    constexpr std::strong_ordering operator<=>(const Cursorpos& other) const {
        return line != other.line ? line <=> other.line : index <=> other.index;
    }
};

/// As the end of a range within a line: up to the line's end.
constexpr int lineEnd = -1;

}  // namespace vireo
