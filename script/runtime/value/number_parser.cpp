/*
 * Turns text into a number cell in stages: normalize brings the marks and letters to one form,
 * parseRadix or parseDecimal reads the result into a temporary cell, and convert brings that to
 * the requested type. Whether punctuation was given decides between the rules for a user's text
 * and those for a literal. The caller's cell is assigned only after the last stage reports ok.
 */
#include "script/runtime/value/number_parser.h"

#include <charconv>
#include <cmath>
#include <string>

#include "script/runtime/value/conversion.h"
#include "script/runtime/value/currency.h"

namespace vss {
namespace {

constexpr size_t longestNumber = 255;
constexpr size_t currencyDecimals = 4;
constexpr std::string_view blanks = " \t\n\v\f\r";

/// The text in capitals, with '.' and 'E' for its marks and without blanks at its ends or thousands characters.
std::optional<std::string> normalize(std::string_view text, std::optional<NumberPunctuation> punctuation) {
    std::string plain;
    bool separated = false;
    for (char c : text) {
        const bool isRadix = plain.starts_with('&');
        // The decimal mark is tested before the thousands character, so with ',' and '.' for them
        // "1.234,5" becomes "1234.5".
        if (punctuation && c == punctuation->decimal) {
            c = '.';
        } else if (punctuation && plain.empty() && blanks.find(c) != std::string_view::npos) {
            continue;
        } else if (punctuation && c == punctuation->thousands) {
            // A thousands character may stand neither before an '&' nor directly after a leading
            // one.
            if (plain == "&") return std::nullopt;
            separated = true;
            continue;
        } else if (c == '&' && separated) {
            return std::nullopt;
        }
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        // 'D' marks an exponent too, so "1D3" becomes "1E3", but after a leading '&' it is a
        // hexadecimal digit and stays.
        plain += c == 'D' && !isRadix ? 'E' : c;
    }
    // For a text of blanks the search gives npos, and npos + 1 is 0, so everything is erased and
    // the empty rest later fails as notANumber.
    plain.erase(plain.find_last_not_of(blanks) + 1);
    if (plain.size() > longestNumber) return std::nullopt;
    return plain;
}

ParseStatus convert(Cell& number, ValType requested) {
    return !isNumber(requested) || ValCoerceChecked(number, requested) ? ParseStatus::ok : ParseStatus::overflow;
}

ParseStatus parseRadix(std::string_view text, Cell& number, bool alwaysLong) {
    const int base = text.starts_with("&B") ? 2 : text.starts_with("&O") ? 8 : text.starts_with("&H") ? 16 : 0;
    if (base == 0) return ParseStatus::notANumber;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, base);
    // Tested before the overflow, so a number that is too long and also has stray characters
    // behind it counts as notANumber.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) return ParseStatus::notANumber;
    if (error != std::errc()) return ParseStatus::overflow;
    // The bits are kept, not the magnitude: "&HFFFF" becomes the INTEGER -1, "&H10000" the LONG
    // 65536 and "&HFFFFFFFF" the LONG -1.
    number = value > UINT16_MAX || alwaysLong ? Cell::ofLong(int32_t(value)) : Cell::ofInteger(int16_t(value));
    return ParseStatus::ok;
}

/// The parts of a decimal number.
struct Decimal {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    /// From the 'E' on.
    std::string_view exponent;
    bool hasPoint = false;
    bool percent = false;
    /// All but the sign and the percent sign.
    std::string_view magnitude;
};

// The parts are views into the text, which must outlive them. "-12.5E+3%" gives negative, percent,
// whole "12", fraction "5", exponent "E+3" and magnitude "12.5E+3". A point needs a digit on at
// least one side.
std::optional<Decimal> splitDecimal(std::string_view text) {
    const auto accept = [&](char c) {
        const bool found = text.starts_with(c);
        text.remove_prefix(found);
        return found;
    };
    const auto takeDigits = [&] {
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        text.remove_prefix(digits.size());
        return digits;
    };

    Decimal parts;
    if (!accept('+')) parts.negative = accept('-');
    parts.percent = text.ends_with('%');
    text.remove_suffix(parts.percent);
    parts.magnitude = text;
    parts.whole = takeDigits();
    parts.hasPoint = accept('.');
    parts.fraction = takeDigits();
    parts.exponent = text;
    if (accept('E')) {
        if (!accept('+')) accept('-');
        if (takeDigits().empty()) return std::nullopt;
    }
    if (!text.empty() || (parts.whole.empty() && parts.fraction.empty())) return std::nullopt;
    return parts;
}

ParseStatus parseCurrency(const Decimal& parts, Cell& number) {
    if (parts.fraction.size() > currencyDecimals) return ParseStatus::notANumber;
    // The digits are read as one scaled integer, without the rounding of a DOUBLE: "-1.5" becomes
    // "-15000". The sign goes in with them so that the lowest amount can be read as well.
    const std::string digits = (parts.negative ? "-" : "") + std::string(parts.whole) + std::string(parts.fraction) +
                               std::string(currencyDecimals - parts.fraction.size(), '0');
    int64_t amount = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), amount).ec != std::errc())
        return ParseStatus::overflow;
    number = Cell::ofCurrency(amount);
    return ParseStatus::ok;
}

ParseStatus parseDecimal(std::string_view text, Cell& number, ValType requested, bool isLiteral) {
    const std::optional<Decimal> parts = splitDecimal(text);
    if (!parts || (parts->percent && isLiteral)) return ParseStatus::notANumber;
    // With an exponent or a percent sign the number goes through a DOUBLE, and convert makes it
    // CURRENCY afterwards.
    if (requested == ValType::currency && parts->exponent.empty() && !parts->percent)
        return parseCurrency(*parts, number);

    double value = 0;
    const std::string_view digits = parts->magnitude;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        // from_chars reports too large and too small alike, so the sign of the exponent tells them
        // apart. With at most 255 characters, a number without an exponent cannot be out of range.
        // In a user's text one that is too small leaves value at 0.
        if (!parts->exponent.starts_with("E-")) return ParseStatus::overflow;
        if (isLiteral) return ParseStatus::underflow;
    }
    if (parts->negative) value = -value;
    if (parts->percent) value /= 100;
    if (isLiteral && requested == ValType::single && value != 0 && float(value) == 0) return ParseStatus::underflow;

    number = Cell::ofDouble(value);
    const bool isWhole = !parts->hasPoint && parts->exponent.empty();
    // "5" becomes an INTEGER and "40000" a LONG, while "5.0", "5E0" and "3000000000" stay DOUBLE.
    // The test for a literal is needed because NULL asks for a DOUBLE in a user's text.
    if (isLiteral && requested == smallestFittingType && isWhole && value >= INT32_MIN && value <= INT32_MAX)
        ValCoerceNumeric(number, value >= INT16_MIN && value <= INT16_MAX ? ValType::integer : ValType::longInteger);
    return ParseStatus::ok;
}

}  // namespace

ParseStatus NumParse(std::string_view text, Cell& cell, ValType requested,
                     std::optional<NumberPunctuation> punctuation) {
    const std::optional<std::string> plain = normalize(text, punctuation);
    if (!plain) return ParseStatus::notANumber;

    Cell number{};
    const bool isLiteral = !punctuation;
    // A literal requested as LONG skips the INTEGER form, or "&HFFFF" would end as -1 instead of
    // 65535.
    ParseStatus status = plain->starts_with('&')
                             ? parseRadix(*plain, number, isLiteral && requested == ValType::longInteger)
                             : parseDecimal(*plain, number, requested, isLiteral);
    if (status == ParseStatus::ok) status = convert(number, requested);
    if (status == ParseStatus::ok) cell = number;
    return status;
}

}  // namespace vss
