/*
 * Turns numbers into text for display and storage. The fixed layouts of formatNumber go through
 * Digits, which splits a value into whole and fraction strings without an exponent; shownDigits
 * picks the precision and cuts the decimals, and the international settings supply separators and
 * currency layouts. Scientific and general text comes straight from to_chars by way of printed.
 * Text is built with '.', and withDecimalCharacter swaps in the user's character where to_chars
 * made it.
 */
#include "fcore/object/values/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "fcore/object/settings/international.h"

namespace vireo {
namespace {

constexpr int shortPrecision = 6;
/// Enough for office work, and few enough to hide the noise of a script's double arithmetic.
constexpr int displayPrecision = 10;
constexpr int longPrecision = 15;
constexpr int fullPrecision = 19;
constexpr int centDigits = 2;
constexpr int allDecimals = -1;
/// Whole numbers below it convert to an integer exactly.
constexpr long double exactWholeLimit = 1e18L;

// Where the symbol ('$') and the number ('n') stand, by the international settings.
constexpr std::string_view positiveCurrency[] = {"$n", "n$", "$ n", "n $"};
constexpr std::string_view negativeCurrency[] = {"($n)", "-$n", "$-n",  "$n-", "(n$)", "-n$",
                                                 "n-$",  "n$-", "-n $", "-$n", "$n-"};

// The buffer holds the longest text asked for here, 19 significant digits with sign, point and
// exponent. It has to grow if fullPrecision grows much.
std::string printed(long double value, std::chars_format form, int precision) {
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, form, precision).ptr};
}

std::string withDecimalCharacter(std::string text) {
    std::replace(text.begin(), text.end(), '.', international()._NUMBERPERIOD);
    return text;
}

/// A finite number written out without an exponent.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;

    // The value must be finite, since infinity and NaN print without the exponent that is read
    // below. formatNumber turns them away first.
    Digits(long double value, int precision) : negative(value < 0) {
        // Most numbers of a form are whole and short, and need none of the rounding below, which is slow for them.
        const long double magnitude = std::fabs(value);
        if (magnitude < exactWholeLimit && magnitude == std::floor(magnitude)) {
            whole = std::to_string(static_cast<uint64_t>(magnitude));
            // A whole number with more digits than the precision goes on to be rounded, and whole
            // is then overwritten.
            if (std::ssize(whole) <= precision) return;
        }
        // For 1234.5 at precision 10 this prints "1.234500000e+03". The exponent gives 4 whole
        // digits, and without its point the text splits into "1234" and "500000", which is trimmed
        // to "5".
        std::string digits = printed(std::fabs(value), std::chars_format::scientific, precision - 1);
        const size_t mark = digits.find('e');
        const int wholeCount = std::stoi(digits.substr(mark + 1)) + 1;
        digits.erase(mark).erase(1, 1);
        // Puts zeros in front of a value below 1: 0.05 has a wholeCount of -1 and gets two, which
        // gives "0" and "05".
        if (wholeCount < 1) digits.insert(0, 1 - wholeCount, '0');
        const size_t point = std::max(wholeCount, 1);
        // Fills up a value with more whole digits than the precision: 1.5e20 at precision 10
        // becomes 21 digits.
        if (digits.size() < point) digits.resize(point, '0');
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
        // For zeros alone nothing is found, npos + 1 wraps to 0, and the fraction is emptied.
        fraction.erase(fraction.find_last_not_of('0') + 1);
    }

    std::string groupedWhole() const {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A separator goes where the digits left are a multiple of three: "1234567" gets one
            // at i = 1 and one at i = 4.
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += international()._NUMBERCOMMA;
            grouped += whole[i];
        }
        return grouped;
    }

    std::string sign() const { return negative ? "-" : ""; }
};

/// Rounds to the display precision, or to more where that would not reach the last digit shown, and then cuts.
Digits shownDigits(long double value, int decimals) {
    // Rounding before the cut matters: 28.999999999999996 becomes 29 here and shows as 29.00,
    // where a cut alone would give 28.99.
    Digits digits(value, displayPrecision);
    const int needed = static_cast<int>(digits.whole.size()) + (decimals < 0 ? centDigits : decimals);
    const bool belowOne = digits.whole == "0";
    // A lone "0" in front is no significant digit and is not counted. 1234567890.12 with 2
    // decimals needs 12 digits, so it is converted again with 15.
    if (needed - belowOne > displayPrecision) digits = Digits(value, std::clamp(needed, longPrecision, fullPrecision));
    if (decimals >= 0) digits.fraction.resize(decimals, '0');
    // What is cut down to nothing has no sign.
    if ((digits.whole + digits.fraction).find_first_not_of('0') == std::string::npos) digits.negative = false;
    return digits;
}

/// With a fixed number of decimals the decimal character is always there, also when that number is 0.
std::string fractionText(const Digits& digits, int decimals) {
    return decimals < 0 && digits.fraction.empty() ? "" : international()._NUMBERPERIOD + digits.fraction;
}

// A setting beyond the table falls back to the first layout.
std::string_view layoutAt(std::span<const std::string_view> layouts, size_t index) {
    return layouts[index < layouts.size() ? index : 0];
}

// The layout supplies the minus or parentheses, so sign() is not used: -5 with layout 0 gives
// "($5.00)" for the dollar format. A value such as -0.001 has lost its sign by now and takes a
// positive layout.
std::string currencyText(long double value, std::string_view symbol, int decimals) {
    const Digits digits = shownDigits(value, decimals);
    const std::string_view layout = digits.negative ? layoutAt(negativeCurrency, international()._IntlNegCurr)
                                                    : layoutAt(positiveCurrency, international()._IntlCurrencySep);
    std::string text;
    for (const char c : layout) {
        switch (c) {
        case '$': text += symbol; break;
        case 'n': text += digits.groupedWhole() + fractionText(digits, decimals); break;
        default: text += c;
        }
    }
    return text;
}

}  // namespace

std::string formatNumber(long double value, NumberRestrictType format, int decimals) {
    if (!std::isfinite(value)) return generalNumberText(value);
    switch (format) {
    case NumberRestrictType::internationalDecimal: {
        const Digits digits = shownDigits(value, allDecimals);
        return digits.sign() + digits.groupedWhole() + fractionText(digits, allDecimals);
    }
    case NumberRestrictType::internationalCurrency:
        return currencyText(value, international()._IntlCurrency,
                            std::min(international()._IntlCurrDigits, fullPrecision));
    case NumberRestrictType::decimal: {
        const Digits digits = shownDigits(value, decimals);
        return digits.sign() + digits.whole + fractionText(digits, decimals);
    }
    case NumberRestrictType::scientific:
        return withDecimalCharacter(printed(value, std::chars_format::scientific, shortPrecision));
    case NumberRestrictType::integer: {
        // Truncating first keeps the conversion from rounding up: -7.9 gives "-7", and -0.5 gives
        // "0" because negative zero is not below 0.
        const Digits digits(std::trunc(value), fullPrecision);
        return digits.sign() + digits.whole;
    }
    case NumberRestrictType::dollar: return currencyText(value, "$", centDigits);
    }
    // Reached by a format value outside the enumeration.
    return displayNumberText(value);
}

// Reading the short text back shows whether it lost anything: 0.1L survives as "0.1", but 1234567
// comes back from "1.23457e+06" as 1234570 and is printed again with 15 digits.
std::string generalNumberText(long double value) {
    std::string text = printed(value, std::chars_format::general, shortPrecision);
    long double readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    return readBack == value ? text : printed(value, std::chars_format::general, longPrecision);
}

std::string displayNumberText(long double value) {
    return withDecimalCharacter(generalNumberText(value));
}

// Expects '.' as the decimal character, as generalNumberText writes it. With a count of 2, "3"
// becomes "3.00" and "3.14159" becomes "3.14"; with 0, "3" becomes "3.".
void checkDecimalDigits(std::string& text, int decimals) {
    if (decimals < 0 || text.find_first_of("eE") != std::string::npos) return;
    if (text.find('.') == std::string::npos) text += '.';
    text.resize(text.find('.') + 1 + decimals, '0');
}

}  // namespace vireo
