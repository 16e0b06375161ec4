#pragma once

// Operations on plain code-page text. Case conversion and comparison are in platform/system/code_page.h.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vireo {

/// The index of the first `c` at or after `start`, or -1.
int position(std::string_view text, char c, int start = 0);
/// The index of the last `c`; -1 when there is none or the text is longer than `limit`.
int positionEnd(std::string_view text, char c, int limit);
/// From `start` up to `end`, which is -1 for the end of the text. Both are clipped.
std::string_view subseq(std::string_view text, int start, int end = -1);

/// Without the blanks and line ends in front; tabs stay.
std::string_view trimWhiteSpace(std::string_view text);
/// Without the blanks at the end, unless there is nothing else.
std::string_view trimStringEnd(std::string_view text);
/// Whether there is nothing but blanks and tabs.
bool whiteSpaceP(std::string_view text);

/// Compares two ranges without regard to case. An end of -1 is the text's end; a range beyond it is unequal.
bool stringeql(std::string_view a, std::string_view b, int startA = 0, int startB = 0, int endA = -1, int endB = -1);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
/// '*' in the pattern matches any run of characters and '?' any one; case does not count.
bool matchPattern(std::string_view text, std::string_view pattern);

/// The first letter of each word in upper case, the others in lower.
std::string capitalized(std::string_view text);
/// With '_' for every character that is no letter or digit.
std::string makeLegalName(std::string_view text);

/// Without carriage returns.
std::string strcpyNoLineFeeds(std::string_view text);
/// With a carriage return before every line feed.
std::string strcpyAddLineFeeds(std::string_view text);

/// The lines of a text without their leading blanks, last line first.
std::vector<std::string> convertLinesToStrings(std::string_view text);
/// Joined with "\r\n".
std::string convertStringsToLines(const std::vector<std::string>& strings);
/// Puts the line, without its leading white space, at the front.
void addStringtoStrings(std::string_view line, std::vector<std::string>& strings);

/// A text or a whole number for fillIn.
struct Insert {
    template <class T>
    Insert(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            text = std::to_string(value);
        } else {
            text = value;
        }
    }

    std::string text;
};

std::string fillInList(std::string_view pattern, std::initializer_list<Insert> inserts);

/// Puts the inserts, in order, in place of a message's %s, %d, %u and %ld, which may have a width such as %02d.
/// Unlike printf it cannot go wrong: any insert suits any place, and a missing one is empty.
template <class... Inserts>
std::string fillIn(std::string_view pattern, const Inserts&... inserts) {
    return fillInList(pattern, {Insert(inserts)...});
}

}  // namespace vireo
