/*
 * Searches, trims, compares, splits and joins plain text, and fills inserts into message patterns.
 * The functions that give back a view return a part of the caller's characters, so the result must
 * not outlive them; the others build new strings. No state is kept between calls. Lists of lines
 * are built with the last line first, while convertStringsToLines joins its strings in the order
 * it is given.
 */
#include "fcore/object/strings/text.h"

#include <algorithm>
#include <optional>

#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

constexpr size_t notFound = std::string_view::npos;
constexpr std::string_view lineEnds = "\r\n";

int indexOrMinusOne(size_t index) {
    return index == notFound ? -1 : static_cast<int>(index);
}

// Refuses a bad range instead of clipping it as subseq does. After the checks, `start` is within
// the text and the length is not negative, which substr needs.
std::optional<std::string_view> rangeOf(std::string_view text, int start, int end) {
    const int length = static_cast<int>(text.size());
    if (end == -1) end = length;
    if (start < 0 || start > end || end > length) return std::nullopt;
    return text.substr(start, end - start);
}

/// A place in a message, such as "%s" or "%02d".
struct Placeholder {
    size_t length = 0;
    size_t width = 0;
    char padding = ' ';

    /// `text` starts with '%'.
    static std::optional<Placeholder> at(std::string_view text) {
        constexpr size_t longestWidth = 3;
        Placeholder found{.length = 1};
        if (text.substr(1).starts_with('0')) found.padding = '0';
        // Since `length` starts at 1 for the '%', at most three digits are read, a leading zero
        // among them. For "%02d" the loop takes 0 and 2, which gives width 2, and the letter makes
        // the length 4.
        while (found.length < text.size() && found.length <= longestWidth && platform::isDigit(text[found.length])) {
            found.width = found.width * 10 + (text[found.length++] - '0');
        }
        if (text.substr(found.length).starts_with('l')) ++found.length;
        // When the text ends before the letter, the search gives npos, so a cut-off "%0" is no
        // placeholder either.
        if (text.find_first_of("sdiu", found.length) != found.length) return std::nullopt;
        ++found.length;
        return found;
    }
};

}  // namespace

int position(std::string_view text, char c, int start) {
    // A negative start would turn into a huge unsigned offset and nothing would be found.
    return indexOrMinusOne(text.find(c, std::max(start, 0)));
}

int positionEnd(std::string_view text, char c, int limit) {
    return std::ssize(text) > limit ? -1 : indexOrMinusOne(text.rfind(c));
}

std::string_view subseq(std::string_view text, int start, int end) {
    // The end is cut first, so a start beyond it gives an empty text. For "abcdef", 2 and 4 give
    // "cd".
    if (end >= 0) text = text.substr(0, end);
    return text.substr(std::min<size_t>(std::max(start, 0), text.size()));
}

std::string_view trimWhiteSpace(std::string_view text) {
    // When there is nothing but blanks the search gives npos, which min turns into the length, so
    // the result is empty and substr does not throw.
    return text.substr(std::min(text.find_first_not_of(" \r\n"), text.size()));
}

std::string_view trimStringEnd(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == notFound ? text : text.substr(0, last + 1);
}

bool whiteSpaceP(std::string_view text) {
    return text.find_first_not_of(" \t") == notFound;
}

bool stringeql(std::string_view a, std::string_view b, int startA, int startB, int endA, int endB) {
    const auto first = rangeOf(a, startA, endA);
    const auto second = rangeOf(b, startB, endB);
    // Two bad ranges do not equal each other: both must exist before they are compared.
    return first && second && platform::equalsIgnoringCase(*first, *second);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return platform::equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool matchPattern(std::string_view text, std::string_view pattern) {
    return platform::matchesWildcards(platform::toUpper(text), platform::toUpper(pattern));
}

std::string capitalized(std::string_view text) {
    std::string result(text);
    bool startOfWord = true;
    for (char& c : result) {
        // Only a blank starts a word, and the flag then waits for the first letter: "3rd mary-ann"
        // becomes "3Rd Mary-ann".
        if (c == ' ') startOfWord = true;
        if (!platform::isLetter(c)) continue;
        c = startOfWord ? platform::toUpper(c) : platform::toLower(c);
        startOfWord = false;
    }
    return result;
}

std::string makeLegalName(std::string_view text) {
    std::string name(text);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !platform::isLetterOrDigit(c); }, '_');
    return name;
}

std::string strcpyNoLineFeeds(std::string_view text) {
    std::string result(text);
    std::erase(result, '\r');
    return result;
}

std::string strcpyAddLineFeeds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

std::vector<std::string> convertLinesToStrings(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(lineEnds), text.size());
        lines.emplace_back(trimWhiteSpace(text.substr(0, end)));
        const bool twoCharacterEnd = text.find_first_of(lineEnds, end + 1) == end + 1;
        // The last line may lack a line end. Then `end` is the size of the text, and min keeps
        // remove_prefix from going past it. A line end at the very end adds no empty line: "A\r\n
        // B\r\n" gives "B", "A".
        text.remove_prefix(std::min(end + (twoCharacterEnd ? 2 : 1), text.size()));
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

std::string convertStringsToLines(const std::vector<std::string>& strings) {
    std::string text;
    for (const std::string& line : strings) text.append(&line == strings.data() ? "" : lineEnds).append(line);
    return text;
}

void addStringtoStrings(std::string_view line, std::vector<std::string>& strings) {
    strings.emplace(strings.begin(), trimWhiteSpace(line));
}

std::string fillInList(std::string_view pattern, std::initializer_list<Insert> inserts) {
    std::string text;
    const Insert* insert = inserts.begin();
    while (!pattern.empty()) {
        const auto place = pattern.front() == '%' ? Placeholder::at(pattern) : std::nullopt;
        if (!place) {
            text += pattern.front();
            // A '%' that starts no placeholder is copied as it stands, and "%%" comes out as one
            // '%'.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
            continue;
        }
        // The filling goes straight to the result and is not scanned again, so a '%' inside an
        // insert stays text. Inserts left over at the end are ignored.
        const std::string_view filling = insert == inserts.end() ? std::string_view() : insert++->text;
        // Taking the smaller size first keeps the unsigned subtraction from wrapping. "%02d" pads
        // 7 to "07" and leaves 123 whole.
        text.append(place->width - std::min(place->width, filling.size()), place->padding).append(filling);
        pattern.remove_prefix(place->length);
    }
    return text;
}

}  // namespace vireo
