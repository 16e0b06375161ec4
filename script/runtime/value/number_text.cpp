/*
 * Writes numbers as their shortest general text, with the caller's decimal character and no zero
 * before it. numberText picks the form by type; realText and currencyText build the digits
 * themselves.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "script/compiler/session/errors.h"
#include "script/runtime/value/conversion.h"
#include "script/runtime/value/currency.h"

namespace vss {
namespace {

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;

void dropTrailingZeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
}

std::string realText(double value, int precision, char decimal) {
    if (!std::isfinite(value)) raise(Error::overflow);
    // Zero leaves early because dropTrailingZeros would strip its digits to nothing; a negative
    // zero loses its sign here too.
    if (value == 0) return "0";

    char buffer[32];
    const char* end =
        std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific, precision - 1).ptr;
    const std::string_view scientific(buffer, end - buffer);
    const size_t mark = scientific.find('e');
    const std::string exponent(scientific.substr(mark + 1));
    std::string digits = scientific[0] + std::string(scientific.substr(2, mark - 2));
    dropTrailingZeros(digits);

    const std::string sign = value < 0 ? "-" : "";
    const int count = int(digits.size());
    // The number of digits before the point, zero or less for a fraction. 1234.5 has the digits
    // "12345" and 4 whole digits, which gives "1234.5"; 0.05 has "5" and -1, which gives ".05".
    const int wholeDigits = std::stoi(exponent) + 1;
    // Exponent form is used when the plain form would need more than precision digits on either
    // side of the point: at 15 digits, 1e16 gives "1E+16".
    if (wholeDigits > precision || count - wholeDigits > precision) {
        if (count > 1) digits.insert(1, 1, decimal);
        return sign + digits + 'E' + exponent;
    }
    if (wholeDigits <= 0) return sign + decimal + std::string(-wholeDigits, '0') + digits;
    if (wholeDigits >= count) return sign + digits + std::string(wholeDigits - count, '0');
    return sign + digits.insert(wholeDigits, 1, decimal);
}

std::string currencyText(int64_t amount, char decimal) {
    // Divided before abs, since the lowest amount cannot be negated in 64 bits.
    const int64_t whole = std::abs(amount / currencyScale);
    const int64_t remainder = std::abs(CurSplit(amount).remainder);
    std::string text = amount < 0 ? "-" : "";
    if (whole != 0 || remainder == 0) text += std::to_string(whole);
    if (remainder == 0) return text;

    // Adding the scale keeps leading zeros: a remainder of 500 gives "10500", then "0500", then
    // "05".
    std::string decimals = std::to_string(currencyScale + remainder).substr(1);
    dropTrailingZeros(decimals);
    return text + decimal + decimals;
}

}  // namespace

std::string numberText(const Cell& number, char decimalCharacter) {
    switch (number.type()) {
    case ValType::empty: return {};
    case ValType::integer: return std::to_string(number.integer);
    case ValType::longInteger: return std::to_string(number.longInteger);
    case ValType::single: return realText(number.single, singleDigits, decimalCharacter);
    case ValType::doubleReal:
    case ValType::date: return realText(number.real, doubleDigits, decimalCharacter);
    case ValType::currency: return currencyText(number.currency, decimalCharacter);
    default: raise(Error::typeMismatch);
    }
}

}  // namespace vss
