/*
 * Two readings of typed numbers, one forgiving and one strict. asciiToDouble runs NumberParser,
 * which walks the text once, sorts the digits into strings according to the flags set so far, and
 * converts them at the end. isPlainNumber runs PlainNumberCheck, which demands a fixed order of
 * symbol, sign, digits and exponent, and then asks asciiToDouble whether a value comes out. Both
 * classes share checkCurrency and the look-ahead of atDigitGroup.
 */
#include <charconv>
#include <cmath>

#include "fcore/object/settings/international.h"
#include "fcore/object/strings/text_reader.h"
#include "fcore/object/values/number_text.h"

namespace vireo {
namespace {

constexpr size_t groupSize = 3;
/// What the general number text keeps.
constexpr size_t mostPlainDigits = 15;

/// Nothing when the number is out of range.
std::optional<long double> valueOf(const std::string& text) {
    long double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

/// Whether the text continues with a thousands character and exactly three digits that are no numerator.
bool atDigitGroup(TextReader text) {
    // The reader is a copy, so looking ahead consumes nothing. With a blank as thousands
    // character, "1 234" continues with a group, but "1 234/500" is a mixed fraction.
    return text.skip(international()._NUMBERCOMMA) && text.takeDigits().size() == groupSize && text.peek() != '/';
}

/// Sorts the digits of a text into the parts of a number, whatever the order of the marks between them.
class NumberParser {
public:
    explicit NumberParser(std::string_view source) : text{source} {}

    // The symbol may stand before or after the sign, hence the two checks: "$-5" and "-$5" both
    // give -5.
    std::optional<long double> parse() {
        checkCurrency(text.skipBlanks().rest);
        negative = text.skipOneOf("-(");
        if (!negative) text.skip('+');
        checkCurrency(text.rest);
        while (!text.atEnd()) {
            if (!step()) return std::nullopt;
        }
        return result();
    }

private:
    // Consumes one mark or one run of digits. False means that the character has no place at this
    // point, which ends the parse without a value.
    bool step() {
        const International& settings = international();
        const char c = text.peek();
        // A symbol such as "EUR" is no exponent, and a blank that separates thousands starts no fraction.
        if (c != ' ' && settings._IntlCurrency.size() > 1 && checkCurrency(text.rest)) return true;
        if (anyDigit && !decimalSeen && atDigitGroup(text)) return text.skip(c);

        if (platform::isDigit(c)) return addDigits(text.takeDigits());
        if (text.skip('/')) return startDenominator();
        if (text.skip(settings._NUMBERPERIOD)) return !std::exchange(decimalSeen, true);
        if (text.skip('+')) return exponentSeen;
        // Before an exponent, a minus negates the whole number wherever it stands: "5-" is -5 and
        // "555-1234" is -5551234. isPlainNumber refuses the latter.
        if (text.skip('-')) {
            (exponentSeen ? negativeExponent : negative) = true;
            return true;
        }
        if (text.skip(' ')) return !std::exchange(blankPending, true);
        if (text.skipOneOf("Ee")) return anyDigit && !std::exchange(exponentSeen, true);
        return text.skip(settings._NUMBERCOMMA) || text.skip(')') || checkCurrency(text.rest);
    }

    // The flags choose the string: "1 3/4" leaves "01" in whole, "03" in numerator and "04" in
    // denominator. A run is appended, so digits on both sides of a thousands character join up.
    bool addDigits(std::string_view digits) {
        anyDigit = true;
        if (slashSeen && !exponentSeen) {
            denominator += digits;
        } else if (blankPending || inNumerator) {
            numerator += digits;
            blankPending = false;
            inNumerator = true;
        } else {
            (exponentSeen ? exponent : decimalSeen ? fraction : whole) += digits;
        }
        return true;
    }

    bool startDenominator() {
        if (blankPending || !anyDigit) return false;
        // Without a blank before it, what was taken for the whole number proves to be the
        // numerator: "3/4" moves "03" there and leaves whole at "0".
        if (!inNumerator) numerator = std::exchange(whole, "0");
        slashSeen = true;
        return true;
    }

    std::optional<long double> result() const {
        auto value = valueOf(whole + "." + fraction + (negativeExponent ? "e-" : "e") + exponent);
        if (value && slashSeen) {
            const auto above = valueOf(numerator);
            const auto below = valueOf(denominator);
            if (!above || !below || *below == 0) return std::nullopt;
            *value += *above / *below;
        }
        if (!value || !std::isfinite(*value)) return std::nullopt;
        // The sign comes after the fraction is added, so "-1 3/4" is -1.75. A zero stays unsigned.
        return negative && *value != 0 ? -*value : *value;
    }

    TextReader text;
    // The leading "0" lets a missing part still convert: ".5" is assembled as "0.5e0".
    std::string whole = "0", fraction, exponent = "0", numerator = "0", denominator = "0";
    bool negative = false, negativeExponent = false, anyDigit = false, decimalSeen = false, exponentSeen = false;
    bool blankPending = false, inNumerator = false, slashSeen = false;
};

/// Tells a well-formed number from a code or a date that merely parses as one.
class PlainNumberCheck {
public:
    explicit PlainNumberCheck(std::string_view source) : text{source} {}

    // Whatever the fixed order does not consume makes the check fail. In "555-1234" the minus
    // passes as a trailing sign, and then "1234" is left over.
    bool passes() {
        text.skipBlanks();
        skipSymbol();
        const bool parenthesis = text.skip('(');
        const bool signInFront = parenthesis || text.skipOneOf("+-");
        skipSymbol();
        if (!magnitude()) return false;
        skipSymbol();
        if (parenthesis && !text.skip(')')) return false;
        if (!signInFront) text.skip('-');
        skipSymbol();
        // Leading zeros do not count towards the limit: "0.0012" has two digits. For zeros alone
        // the search finds nothing, and the minimum turns that into a count of 0.
        const size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
        return text.skipBlanks().atEnd() && digits.size() - leadingZeros <= mostPlainDigits;
    }

private:
    // Takes at most one symbol in the whole text; a second one stays behind and fails the check.
    void skipSymbol() {
        if (!symbolSeen) symbolSeen = checkCurrency(text.rest);
    }

    /// Digits without a leading zero.
    bool wholeNumber() {
        const std::string_view run = text.takeDigits();
        digits += run;
        return !run.empty() && (run.size() == 1 || run.front() != '0');
    }

    bool magnitude() {
        if (platform::isDigit(text.peek()) && !wholeNumber()) return false;
        // Groups may follow only one to three digits: "1,234,567" passes, while "1234,567" keeps
        // its comma and fails.
        if (!digits.empty() && digits != "0" && digits.size() <= groupSize) {
            while (atDigitGroup(text)) digits += text.take(1 + groupSize).substr(1);
        }
        if (!digits.empty() && atFraction()) {
            if (text.skip(' ') && !wholeNumber()) return false;
            // A date such as "1/2/2024" gets through here as "1/2", and its remaining "/2024"
            // fails the end test in passes.
            return text.skip('/') && wholeNumber();
        }
        if (text.skip(international()._NUMBERPERIOD)) digits += text.takeDigits();
        skipExponent();
        return !digits.empty();
    }

    bool atFraction() const {
        TextReader ahead = text;
        if (ahead.skip(' ')) ahead.takeDigits();
        return ahead.peek() == '/';
    }

    void skipExponent() {
        TextReader ahead = text;
        if (!ahead.skipOneOf("Ee")) return;
        ahead.skipOneOf("+-");
        // An E without digits is left in place, as it may begin a symbol, as in "5EUR".
        if (!ahead.takeDigits().empty()) text = ahead;
    }

    TextReader text;
    std::string digits;
    bool symbolSeen = false;
};

}  // namespace

bool checkCurrency(std::string_view& text) {
    const std::string_view start = trimWhiteSpace(text);
    for (const std::string_view symbol : {std::string_view(international()._IntlCurrency), std::string_view("$")}) {
        // Every text starts with an empty symbol, so an empty setting has to be passed over.
        if (symbol.empty() || !start.starts_with(symbol)) continue;
        text = trimWhiteSpace(start.substr(symbol.size()));
        return true;
    }
    return false;
}

std::optional<long double> asciiToDouble(std::string_view text) {
    return NumberParser(text).parse();
}

bool isPlainNumber(std::string_view text) {
    // The second test turns away well-formed text that has no finite value, such as "1/0".
    return PlainNumberCheck(text).passes() && asciiToDouble(text);
}

}  // namespace vireo
