#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "fcore/object/strings/text.h"
#include "platform/system/code_page.h"

namespace vireo {

/// Takes the pieces of a typed text off its front. To try something out, copy it.
struct TextReader {
    std::string_view rest;

    bool atEnd() const { return rest.empty(); }
    /// Zero at the end.
    char peek() const { return atEnd() ? '\0' : rest.front(); }

    /// At most `count` characters.
    std::string_view take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Predicate>
    std::string_view takeWhile(Predicate wanted) {
        return take(std::find_if_not(rest.begin(), rest.end(), wanted) - rest.begin());
    }

    std::string_view takeDigits() { return takeWhile(platform::isDigit); }

    /// The value of the digits that follow, if any do. One too big for any field comes out as `tooBig`.
    std::optional<int> parseInteger() {
        const std::string_view digits = takeDigits();
        if (digits.empty()) return std::nullopt;
        return valueOfDigits(digits);
    }

    static constexpr int tooBig = 1'000'000;
    static int valueOfDigits(std::string_view digits) {
        int value = 0;
        for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), tooBig);
        return value;
    }

    // These move on only when the text continues as expected, and tell whether it did.
    bool skip(char c) { return rest.starts_with(c) && !take(1).empty(); }
    bool skipOneOf(std::string_view characters) { return rest.find_first_of(characters) == 0 && !take(1).empty(); }
    /// Case does not count.
    bool skipWord(std::string_view word) { return startsWithIgnoringCase(rest, word) && !take(word.size()).empty(); }

    TextReader& skipBlanks() {
        rest = trimWhiteSpace(rest);
        return *this;
    }
};

}  // namespace vireo
