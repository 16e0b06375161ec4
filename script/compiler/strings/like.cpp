/*
 * Matches a text against a LIKE pattern by walking both from left to right, with one remembered
 * point to return to. matches() handles '*' and the retries, and hands each other item to
 * matchItem, which passes bracketed lists on to matchList. All three move the shared position
 * `at`, even when an item fails, so a failure must either end the match or reset `at`.
 */
#include "script/compiler/strings/like.h"

#include <cstdint>
#include <optional>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/session/errors.h"

namespace vss {
namespace {

class Matcher {
public:
    Matcher(std::string_view text, std::string_view pattern, bool ignoreCase)
        : text(text), pattern(pattern), ignoreCase(ignoreCase) {}

    /// Every item but '*' takes a fixed number of bytes, so only the last '*' ever has to give way.
    bool matches() {
        std::optional<Position> lastStar;
        while (at.pattern < pattern.size() || at.text < text.size()) {
            if (at.pattern < pattern.size() && pattern[at.pattern] == '*') {
                // A closing '*' accepts the rest of the text unseen.
                if (++at.pattern == pattern.size()) return true;
                lastStar = at;
            } else if (at.pattern == pattern.size() || !matchItem()) {
                // The star swallows one more byte and matching resumes after it. For "ABBC" and
                // "A*BC", 'C' fails on the second B, the star takes the first B, and "BC" then
                // fits.
                if (!lastStar || ++lastStar->text >= text.size()) return false;
                at = *lastStar;
            }
        }
        return true;
    }

private:
    struct Position {
        size_t text = 0;
        size_t pattern = 0;
    };

    // Bytes are compared unsigned, so characters above 127 sort after ASCII in ranges.
    uint8_t fold(char c) const { return uint8_t(ignoreCase ? upperAscii(c) : c); }

    bool matchItem() {
        // "[]" consumes no text, so it has to be tested before the end of the text is: "A[]"
        // matches "A".
        if (pattern.substr(at.pattern).starts_with("[]")) {
            at.pattern += 2;
            return true;
        }
        if (at.text == text.size()) return false;
        const uint8_t byte = fold(text[at.text++]);
        switch (const char item = pattern[at.pattern++]) {
        case '#': return byte >= '0' && byte <= '9';
        case '?': return true;
        case '[': return matchList(byte);
        default: return byte == fold(item);
        }
    }

    bool matchList(uint8_t byte) {
        const size_t close = pattern.find(']', at.pattern);
        if (close == std::string_view::npos) raise(Error::illegalLikePattern);
        std::string_view list = pattern.substr(at.pattern, close - at.pattern);
        at.pattern = close + 1;

        // "[!]" leaves an empty list that excludes nothing, so it accepts any byte.
        const bool negated = list.starts_with('!');
        list.remove_prefix(negated);
        while (!list.empty()) {
            // A '-' makes a range only between two characters; in "[A-]" or "[-A]" it stands for
            // itself.
            const bool isRange = list.size() >= 3 && list[1] == '-';
            const uint8_t first = fold(list[0]);
            const uint8_t last = isRange ? fold(list[2]) : first;
            if (last < first) raise(Error::illegalLikePattern);
            if (byte >= first && byte <= last) return !negated;
            list.remove_prefix(isRange ? 3 : 1);
        }
        return negated;
    }

    std::string_view text;
    std::string_view pattern;
    bool ignoreCase;
    Position at;
};

}  // namespace

bool StrLike(std::string_view text, std::string_view pattern, bool ignoreCase) {
    return Matcher(text, pattern, ignoreCase).matches();
}

}  // namespace vss
