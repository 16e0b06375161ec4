/*
 * Converts between one-byte code-page text and UTF-8, and gives the code page its letter cases and
 * sorting order. Both conversions go through a char32_t: takeCharacter decodes UTF-8 and
 * fromUnicode finds the byte, while toUnicode starts the way back. The letter tests rest on a pair
 * of case tables built at compile time. Sorting compares whole texts by plain letter first, and
 * looks at accents and then at case only to break a tie.
 */
#include "platform/system/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

/// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five unassigned bytes stand for themselves.
constexpr std::array<char16_t, 32> specialCharacters = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned firstSpecial = 0x80;

// Each byte first maps to itself, so one without a partner in the other case, such as a digit or
// the sharp s, passes through both tables unchanged.
struct CaseTables {
    std::array<uint8_t, 256> upper{}, lower{};

    constexpr CaseTables() {
        for (unsigned c = 0; c < 256; ++c) upper[c] = lower[c] = c;
        for (unsigned c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
        for (unsigned c = 0xC0; c <= 0xDE; ++c) {
            if (c != 0xD7) pair(c, c + 0x20);  // the multiplication sign sits among the letters
        }
        // These three capitals lie only 0x10 below their small letters: 0x8A pairs with 0x9A.
        for (unsigned c : {0x8A, 0x8C, 0x8E}) pair(c, c + 0x10);
        pair(0x9F, 0xFF);
    }

    constexpr void pair(unsigned capital, unsigned small) {
        upper[small] = capital;
        lower[capital] = small;
    }
};
constexpr CaseTables cases;

constexpr char sharpS = '\xDF';

// A plain char may be signed; without this, 0xE9 would become a negative table index.
uint8_t byteOf(char c) {
    return static_cast<uint8_t>(c);
}

/// Where a character stands in dictionary order when accents and case are set aside: signs, digits, letters.
int primaryWeight(char c) {
    constexpr std::string_view plainLetters = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // of 0xE0 to 0xFF
    // Signs stay below 0x100, digits start above it and letters above 0x200, so the three groups
    // cannot mix.
    if (isDigit(c)) return 0x100 + c;
    if (!isLetter(c)) return byteOf(c);
    char small = toLower(c);
    // For example, 0xC9 becomes small 0xE9, whose place 9 in the string holds 'e'. The slash only
    // fills the place of the division sign, which is no letter and has returned above.
    if (byteOf(small) >= 0xE0) small = plainLetters[byteOf(small) - 0xE0];
    if (small == sharpS || small == '\x9A') small = 's';
    if (small == '\x9C') small = 'o';
    if (small == '\x9E') small = 'z';
    return 0x200 + small;
}

// The first pair with different weights decides. Characters that differ but weigh the same are
// passed over, and when nothing decides, the shorter text comes first.
template <class Weight>
int compareBy(std::string_view a, std::string_view b, Weight weight) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (const int difference = weight(a[i]) - weight(b[i])) return difference < 0 ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

/// Takes one character off the front of UTF-8 text; '?' for a malformed sequence.
char32_t takeCharacter(std::string_view& utf8) {
    // The text must not be empty: callers test that before each call.
    const uint8_t lead = byteOf(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xC1 cannot begin a valid sequence, and those above 0xF4 would lead past
    // U+10FFFF. Only this one byte is used up.
    if (lead < 0xC2 || lead > 0xF4) return '?';
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three following bytes.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is left in the text, so it can begin the next
        // character: E2 41 gives '?' and then 'A'.
        if (utf8.empty() || (byteOf(utf8.front()) & 0xC0) != 0x80) return '?';
        character = character << 6 | (byteOf(utf8.front()) & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool overlong = following > 1 && character < 0x800;
    return overlong ? '?' : character;
}

}  // namespace

char32_t toUnicode(char c) {
    // Below 0x80 the unsigned subtraction wraps to a huge number, so the one comparison that
    // follows rules out both ends.
    const unsigned index = byteOf(c) - firstSpecial;
    return index < specialCharacters.size() ? specialCharacters[index] : byteOf(c);
}

// The result 0 is ambiguous, as U+0000 gives it too, so callers also look at the character. U+0153
// is found at index 28 and becomes 0x9C.
char fromUnicode(char32_t character) {
    if (character < firstSpecial || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
    const auto found = std::find(specialCharacters.begin(), specialCharacters.end(), character);
    return found == specialCharacters.end() ? '\0'
                                            : static_cast<char>(firstSpecial + (found - specialCharacters.begin()));
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        const char32_t character = toUnicode(c);
        if (character < 0x80) {
            utf8 += c;
            continue;
        }
        // The code page has no character above U+FFFF, so three bytes suffice: 0xE9 becomes C3 A9,
        // and 0x80, which is U+20AC, becomes E2 82 AC.
        if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | character >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | character >> 12);
            utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        const char c = fromUnicode(character);
        // A null character in the text is kept; 0 for any other character means that the code page
        // lacks it.
        text += c || !character ? c : '?';
    }
    return text;
}

std::optional<std::string> nearestInCodePage(std::string_view utf8) {
    constexpr char noBreakSpace = '\xA0';
    std::string text;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        // A malformed sequence arrives as '?', which the code page has, so it does not make the
        // whole conversion fail.
        if (const char c = fromUnicode(character); c || !character) {
            text += c;
        } else if (character == U'\u2007' || character == U'\u202F') {
            // U+2007 also lies within the range tested next, so this branch must come first.
            text += noBreakSpace;
        } else if ((character >= U'\u2000' && character <= U'\u200A') || character == U'\u205F') {
            text += ' ';
        } else if (character == U'\u2019' || character == U'\u02BC') {
            text += '\'';
        } else {
            return std::nullopt;
        }
    }
    return text;
}

// The views point into the caller's text, which must outlive them. A malformed sequence is one
// piece, which may hold several bytes.
std::vector<std::string_view> splitUtf8(std::string_view utf8) {
    std::vector<std::string_view> characters;
    for (std::string_view rest = utf8; !rest.empty();) {
        const size_t before = rest.size();
        takeCharacter(rest);
        characters.push_back(utf8.substr(utf8.size() - before, before - rest.size()));
    }
    return characters;
}

char32_t firstCharacter(std::string_view utf8) {
    return utf8.empty() ? 0 : takeCharacter(utf8);
}

// The round trip shows whether anything was lost. If a single character was, the whole text stays
// UTF-8; the two encodings are not mixed.
std::string packUtf8(std::string_view utf8) {
    std::string text = fromUtf8(utf8);
    return toUtf8(text) == utf8 ? text : std::string(utf8);
}

std::string unpackUtf8(std::string_view packed) {
    bool beyondCodePage = false;
    for (std::string_view rest = packed; !rest.empty();) {
        const bool questionMark = rest.front() == '?';
        const char32_t character = takeCharacter(rest);
        // The decoder made this '?' from bytes that are no UTF-8, so the text must have been
        // packed as code-page bytes: a lone E9, for example.
        if (character == '?' && !questionMark) return toUtf8(packed);
        beyondCodePage |= character && !fromUnicode(character);
    }
    // Valid UTF-8 is taken as kept only if it holds a character that the code page lacks.
    // Otherwise packUtf8 would have converted it: C3 A9 would have become E9, so those two bytes
    // are read as two code-page characters.
    return beyondCodePage ? std::string(packed) : toUtf8(packed);
}

char toUpper(char c) {
    return static_cast<char>(cases.upper[byteOf(c)]);
}

char toLower(char c) {
    return static_cast<char>(cases.lower[byteOf(c)]);
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = toUpper(c);
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = toLower(c);
    return result;
}

bool isUpper(char c) {
    return toLower(c) != c;
}

// The sharp s has no capital in the table and must be named apart to count as a letter.
bool isLower(char c) {
    return toUpper(c) != c || c == sharpS;
}

bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toUpper(x) == toUpper(y); });
}

// The second pass runs only when the plain letters tie over the full length. So 0xE9 'a' sorts
// before "eb", although 0xE9 is the greater byte.
int collateIgnoringCase(std::string_view a, std::string_view b) {
    if (const int order = compareBy(a, b, primaryWeight)) return order;
    return compareBy(a, b, [](char c) { return int{byteOf(toLower(c))}; });
}

// Case comes last: "Abc" sorts before "abd", but after "abc". Only identical texts give 0.
int collate(std::string_view a, std::string_view b) {
    if (const int order = collateIgnoringCase(a, b)) return order;
    return compareBy(a, b, [](char c) { return int{isUpper(c)}; });
}

}  // namespace platform
