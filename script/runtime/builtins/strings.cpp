/*
 * Implements the string functions and statements that scripts call, along with a text comparison
 * for wider use. Handlers take argument cells and return a result cell, working on views of the
 * text or on a local copy. Functions that reshape a single text share transformed, which passes
 * NULL through, while statements that change a variable share rewrite, which assigns a fresh
 * string. Scripts count positions from 1, the code here from 0.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/system/code_page.h"
#include "script/compiler/scanner/characters.h"
#include "script/runtime/builtins/arguments.h"
#include "script/runtime/builtins/handlers.h"
#include "script/runtime/format/format.h"
#include "script/runtime/objects/object.h"
#include "script/runtime/storage/place.h"
#include "script/runtime/value/number_parser.h"

namespace vss {

int compareTexts(std::string_view left, std::string_view right, bool ignoreCase) {
    const int order = ignoreCase ? platform::toUpper(left).compare(platform::toUpper(right)) : left.compare(right);
    // Reduced to -1, 0 or 1, because compare may return a number of any size and strCompare
    // narrows the result to 16 bits.
    return (order > 0) - (order < 0);
}

namespace builtin {
namespace {

/// The largest position or count that the string functions take.
constexpr int32_t longestText = 65488;
constexpr size_t longestNumber = 255;

size_t countOf(Context& context, Cell& cell) {
    return longBetween(context, cell, 0, longestText);
}

/// From 0.
size_t positionOf(Context& context, Cell& cell) {
    return longBetween(context, cell, 1, longestText) - 1;
}

bool ignoresCase(Context& context, Cell& mode) {
    return longBetween(context, mode, 0, 1);
}

/// NULL gives NULL; anything else is taken as text.
template <class Transform>
Cell transformed(Context& context, Cell& cell, Transform transform) {
    // With NULL the transform never runs, so counts and positions that it would read from other
    // arguments go unchecked.
    return vss::isNull(cell) ? Cell::ofNull() : context.session.newString(transform(textOf(context, cell)));
}

std::string_view withoutLeadingSpaces(std::string_view text) {
    // A text of spaces alone makes the search return npos; min turns that into the size, because
    // substr throws for a start beyond the end.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view withoutTrailingSpaces(std::string_view text) {
    // For spaces alone npos + 1 wraps to 0, which leaves the empty text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

Cell BiRadixText(Context& context, Cell& number, int radix) {
    // Base 2 needs the most room, 32 digits. A negative number is written as its unsigned 32-bit
    // pattern, so -1 in base 16 gives FFFFFFFF.
    char digits[std::numeric_limits<uint32_t>::digits];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), uint32_t(longOf(context, number)), radix).ptr;
    return context.session.newString(upperAscii({std::begin(digits), end}));
}

/// The number that a text without blanks begins with, as a literal of the language; empty when there is none.
std::string leadingNumber(std::string_view text, char decimal) {
    const auto past = [&](size_t from, std::string_view characters) {
        return std::min(text.find_first_not_of(characters, from), text.size());
    };
    // Skips one character at most, for a sign, a decimal character or an exponent letter that may
    // be absent.
    const auto pastOne = [&](size_t from, std::string_view characters) {
        return std::min(past(from, characters), from + 1);
    };
    constexpr std::string_view digits = "0123456789ABCDEF";

    for (const auto& [prefix, radix] : {std::pair{"&B", 2}, {"&O", 8}, {"&H", 16}}) {
        if (!text.starts_with(prefix)) continue;
        // Cutting digits to the radix leaves just the digits allowed, so &O178 stops before the 8
        // and gives &O17. A bare prefix leaves end at 2 and gives nothing.
        const size_t end = past(2, digits.substr(0, radix));
        return std::string(text.substr(0, end == 2 ? 0 : end));
    }

    const std::string_view decimalDigits = digits.substr(0, 10);
    const size_t point = past(pastOne(0, "+-"), decimalDigits);
    size_t end = past(pastOne(point, {&decimal, 1}), decimalDigits);
    // At least one digit has to come before end: 5. and .5 pass, while -. and +X5 give the empty
    // string.
    if (text.find_first_of(decimalDigits) >= end) return {};
    // The exponent counts only when a digit follows it: 1.5E+3X ends after the 3, but 12E+ ends
    // after the 2.
    if (const size_t sign = pastOne(end, "DE"); sign > end) {
        const size_t exponent = pastOne(sign, "+-");
        if (past(exponent, decimalDigits) > exponent) end = past(exponent, decimalDigits);
    }
    std::string number(text.substr(0, end));
    std::replace(number.begin(), number.end(), decimal, '.');
    return number;
}

/// Lets a statement rewrite the characters of a string variable. Whoever shares the string keeps the old ones.
template <class Rewrite>
Cell rewrite(Context& context, const Cell& variable, Rewrite change) {
    const Value old(valueOf(context.session, variable));
    require(old->type() == ValType::string);
    // Working on a copy keeps the old characters intact while change runs, even if the new text
    // comes from the same variable.
    std::string text(old->text());
    change(text);
    OpAssign(context.session, variable, Value(context.session.newString(text)));
    return {};
}

Cell justify(Context& context, Arguments arguments, bool toRight) {
    return rewrite(context, arguments[0], [&](std::string& text) {
        // A value that is too long loses its right end, whichever side it is aligned to. In a
        // variable of 5 characters, AB aligned to the right starts at 5 - 2 = 3.
        const std::string_view value = textOf(context, arguments[1]).substr(0, text.size());
        std::fill(text.begin(), text.end(), ' ');
        text.replace(toRight ? text.size() - value.size() : 0, value.size(), value);
    });
}

}  // namespace

Cell asc(Context& context, Arguments arguments) {
    const std::string_view text = textOf(context, arguments[0]);
    require(!text.empty());
    // Going through uint8_t gives codes 0 to 255; where char is signed, those above 127 would
    // otherwise come out negative.
    return Cell::ofInteger(static_cast<uint8_t>(text.front()));
}

Cell chr(Context& context, Arguments arguments) {
    const auto character =
        static_cast<char>(longBetween(context, arguments[0], 0, std::numeric_limits<uint8_t>::max()));
    // The explicit length of 1 lets code 0 give a string of one character instead of an empty one.
    return context.session.newString({&character, 1});
}

Cell len(Context& context, Arguments arguments) {
    Cell& value = arguments[0];
    // A variable of a number or record type is answered with the size of its declared type,
    // whatever it holds, so the type is looked up before the value.
    if (hasPlace(value)) {
        const DataType& type = *placeOf(context.session, value).type;
        if (type.isScalarNumber() || type.kind == DataType::Kind::record) return Cell::ofLong(int32_t(type.size));
    }
    dereference(context.session, value);
    if (vss::isNull(value)) return Cell::ofNull();
    require(!value.isObject() || (objectOf(value) && !objectOf(value)->isDead()), Error::objectNotSet);
    // A number that gets this far is accepted only as a variant, and is then measured by its text.
    require(!isNumber(value.type()) || value.isVariant());
    return Cell::ofLong(static_cast<int32_t>(textOf(context, value).size()));
}

Cell left(Context& context, Arguments arguments) {
    return transformed(context, arguments[0],
                       [&](std::string_view text) { return text.substr(0, countOf(context, arguments[1])); });
}

Cell right(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], [&](std::string_view text) {
        // The count is capped at the size, since the unsigned subtraction would wrap otherwise: 5
        // characters from a text of 3 start at 0.
        return text.substr(text.size() - std::min(text.size(), countOf(context, arguments[1])));
    });
}

Cell mid(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], [&](std::string_view text) {
        // Position 5 in a text of 3 becomes start 3 and gives the empty text; substr would throw
        // for a start past the end.
        const size_t start = std::min(text.size(), positionOf(context, arguments[1]));
        return text.substr(start, isOmitted(arguments[2]) ? text.size() : countOf(context, arguments[2]));
    });
}

Cell ltrim(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], withoutLeadingSpaces);
}

Cell rtrim(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], withoutTrailingSpaces);
}

Cell trim(Context& context, Arguments arguments) {
    return transformed(context, arguments[0],
                       [](std::string_view text) { return withoutLeadingSpaces(withoutTrailingSpaces(text)); });
}

Cell lcase(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], [](std::string_view text) { return platform::toLower(text); });
}

Cell ucase(Context& context, Arguments arguments) {
    return transformed(context, arguments[0], [](std::string_view text) { return platform::toUpper(text); });
}

Cell space(Context& context, Arguments arguments) {
    return context.session.newString(std::string(countOf(context, arguments[0]), ' '));
}

Cell string(Context& context, Arguments arguments) {
    const size_t count = countOf(context, arguments[0]);
    const bool fromText = arguments[1].type() == ValType::string;
    // A text supplies its first character and must not be empty, as asc demands. Of a number only
    // the low byte survives the cast below, so 321 gives character 65.
    const int32_t code = fromText ? asc(context, arguments.subspan(1)).integer : longOf(context, arguments[1]);
    return context.session.newString(std::string(count, static_cast<char>(code)));
}

// The arguments are start, text, wanted text and mode. Start and mode are read before the NULL
// test, so their ranges apply even when a text is NULL; strCompare tests for NULL first.
Cell instr(Context& context, Arguments arguments) {
    const size_t start = isOmitted(arguments[0]) ? 0 : positionOf(context, arguments[0]);
    const bool ignoreCase = ignoresCase(context, arguments[3]);
    if (vss::isNull(arguments[1]) || vss::isNull(arguments[2])) return Cell::ofNull();

    const std::string_view text = textOf(context, arguments[1]);
    const std::string_view wanted = textOf(context, arguments[2]);
    // An empty text gives 0 even when the wanted text is empty too. With a start inside the text,
    // an empty wanted text is found at the start itself.
    if (start >= text.size()) return Cell::ofLong(0);
    const size_t found =
        ignoreCase ? platform::toUpper(text).find(platform::toUpper(wanted), start) : text.find(wanted, start);
    return Cell::ofLong(found == std::string_view::npos ? 0 : static_cast<int32_t>(found) + 1);
}

Cell strCompare(Context& context, Arguments arguments) {
    if (vss::isNull(arguments[0]) || vss::isNull(arguments[1])) return Cell::ofNull();
    const bool ignoreCase = ignoresCase(context, arguments[2]);
    return Cell::ofInteger(
        int16_t(compareTexts(textOf(context, arguments[0]), textOf(context, arguments[1]), ignoreCase)));
}

Cell str(Context& context, Arguments arguments) {
    Cell& value = arguments[0];
    if (value.type() == ValType::empty) value = Cell::ofInteger(0);
    if (value.type() == ValType::string) doubleOf(context, value);
    const bool date = value.type() == ValType::date;
    return transformed(context, value, [&](std::string_view text) {
        return (date || text.starts_with('-') ? "" : " ") + std::string(text);
    });
}

Cell val(Context& context, Arguments arguments) {
    // The cut comes before blanks are removed, so blanks count towards the limit. Upper case lets
    // leadingNumber recognise &h and e.
    std::string text = upperAscii(textOf(context, arguments[0]).substr(0, longestNumber));
    // Blanks vanish even between digits, so 1 2 3 reads as 123.
    std::erase_if(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    const std::string number = leadingNumber(text, context.session.locale.decimal());

    Cell result = Cell::ofDouble(0);
    // A text that does not begin with a number is no error; the preset 0 is the result.
    const ParseStatus status = number.empty() ? ParseStatus::ok : NumParse(number, result, ValType::doubleReal);
    require(status != ParseStatus::overflow, Error::overflow);
    require(status != ParseStatus::notANumber);
    return result;
}

Cell bin(Context& context, Arguments arguments) {
    return BiRadixText(context, arguments[0], 2);
}

Cell oct(Context& context, Arguments arguments) {
    return BiRadixText(context, arguments[0], 8);
}

Cell hex(Context& context, Arguments arguments) {
    return BiRadixText(context, arguments[0], 16);
}

Cell format(Context& context, Arguments arguments) {
    return context.session.newString(FmtFormat(context.session, arguments[0], textOf(context, arguments[1])));
}

Cell lset(Context& context, Arguments arguments) {
    return justify(context, arguments, false);
}

Cell rset(Context& context, Arguments arguments) {
    return justify(context, arguments, true);
}

Cell midStatement(Context& context, Arguments arguments) {
    return rewrite(context, arguments[0], [&](std::string& text) {
        // The range ends at the variable's length, so an empty variable has no valid start.
        const size_t start = longBetween(context, arguments[1], 1, static_cast<int32_t>(text.size())) - 1;
        const size_t count = isOmitted(arguments[2]) ? text.size() : longBetween(context, arguments[2], 1, longestText);
        // The variable never grows: XYZ at position 4 of ABCDE has room for 5 - 3 = 2 characters
        // and gives ABCXY. A shorter new text limits the copy as well.
        textOf(context, arguments[3]).copy(&text[start], std::min(count, text.size() - start));
    });
}

}  // namespace builtin
}  // namespace vss
