/*
 * Checks the text from a position to its end against a template, and puts letters in upper case
 * where the template asks for it. matchTemplate gathers the characters of the lines into one
 * string, lets a TemplateMatcher go over it, and writes the string back piece by piece. The
 * matcher moves through template and characters together and keeps a stack of open groups, to
 * which it returns when something inside one does not match.
 */
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/settings/messages.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

namespace code {
constexpr char anyInUpperCase = '!';
constexpr char digit = '#';
constexpr char letterInUpperCase = '&';
constexpr char letter = '?';
constexpr char literal = ';';
constexpr char groupStart = '[';
constexpr char groupEnd = ']';
}  // namespace code

constexpr unsigned char firstNonAscii = 0x80;

/// Matches characters against a template from left to right. An optional group that matches is taken for good.
class TemplateMatcher {
public:
    TemplateMatcher(std::string_view pattern, std::string& characters) : pattern(pattern), characters(characters) {}

    bool matches() {
        if (pattern.empty()) return false;
        while (at.code < pattern.size()) {
            // A mismatch is final only outside a group. With "#[##]" and "57", the group fails for
            // want of a third digit and gives back the 7, which is then left over, so the result
            // is false. "5" alone matches.
            if (!matchCode() && (groups.empty() || !handleOptionalMatch(false))) return false;
        }
        if (!groups.empty()) return mismatchedBrackets();
        return at.character == characters.size();
    }

private:
    struct Place {
        size_t code = 0;
        size_t character = 0;
    };

    bool mismatchedBrackets() {
        DLLErrorMessage(libraryText::mismatchedBrackets);
        groups.clear();
        return false;
    }

    bool matchCode() {
        const char next = pattern[at.code++];
        if (next == code::groupStart) {
            // The place is the one just after the bracket, which is why skipGroup starts at depth
            // 1.
            groups.push_back(at);
            return true;
        }
        if (next == code::groupEnd) return groups.empty() ? mismatchedBrackets() : handleOptionalMatch(true);
        return at.character < characters.size() && handleTemplateSingleChar(next, characters[at.character++]);
    }

    bool handleTemplateSingleChar(char kind, char& character) {
        if (static_cast<unsigned char>(character) >= firstNonAscii) return false;
        switch (kind) {
        case code::digit: return platform::isDigit(character);
        case code::letter: return platform::isLetter(character);
        // The character after the sign is taken from the template as it stands, so ";#" asks for a
        // number sign.
        case code::literal: return at.code < pattern.size() && pattern[at.code++] == character;
        case code::letterInUpperCase: character = platform::toUpper(character); return platform::isLetter(character);
        case code::anyInUpperCase: character = platform::toUpper(character); return true;
        default: return true;
        }
    }

    /// Closes the innermost open group. One that did not match gives its characters back and is passed over.
    bool handleOptionalMatch(bool matched) {
        // Both positions go back. A group that has been closed is not tried again: "[#]#" fails on
        // "5", because the group has already used the digit.
        if (!matched) at = groups.back();
        groups.pop_back();
        return matched || skipGroup();
    }

    bool skipGroup() {
        for (int depth = 1; at.code < pattern.size();) {
            const char next = pattern[at.code++];
            // A bracket that is meant literally must not change the depth.
            if (next == code::literal) ++at.code;
            if (next == code::groupStart) ++depth;
            if (next == code::groupEnd && --depth == 0) return true;
        }
        return mismatchedBrackets();
    }

    const std::string_view pattern;
    std::string& characters;
    Place at;
    /// Where each open group began.
    std::vector<Place> groups;
};

}  // namespace

bool MultiParagraph::matchTemplate(std::string_view pattern, Cursorpos start) {
    const Cursorpos end = endString();
    std::string characters;
    forEachPiece(start, end, [&](const LinePlace& place, int from, int to) {
        characters.append(place.line().getChars(), from, to - from);
    });
    const bool matched = TemplateMatcher(pattern, characters).matches();

    size_t next = 0;
    // The pieces come in the same order as above and no length has changed, so `next` stays in
    // step. This is done even without a match. Letters of another width make the measured size
    // stale.
    forEachPiece(start, end, [&](const LinePlace& place, int from, int to) {
        for (int index = from; index < to; ++index) place.line().setChar(index, characters[next++]);
        place.line().forgetSize();
    });
    // A line that begins when the template is used up does not match, even an empty one.
    return matched && (end.index > 0 || end.line <= start.line || pattern.ends_with(code::groupEnd));
}

}  // namespace vireo
