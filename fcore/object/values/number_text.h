#pragma once

// Numbers as users type and see them, by the international settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vireo {

enum class NumberRestrictType : uint8_t {
    internationalDecimal,
    internationalCurrency,
    decimal,
    scientific,
    integer,
    dollar,
};

/// Reads a number forgivingly: currency symbols, a sign anywhere or parentheses, thousands characters, an exponent,
/// or a fraction such as "1 3/4". The empty text is 0. Nothing for what is no finite number.
std::optional<long double> asciiToDouble(std::string_view text);

/// Whether all of the text is one well-formed number that loses nothing by being taken as one. Phone numbers, dates,
/// codes with a leading zero and runs of more than 15 digits are not.
bool isPlainNumber(std::string_view text);

/// Takes a currency symbol, with the white space around it, off the front of the text. False when there is none.
bool checkCurrency(std::string_view& text);

/// The text for display. Only the decimal format uses `decimals`. Digits beyond those shown are cut, not rounded.
std::string formatNumber(long double value, NumberRestrictType format, int decimals = 2);

/// Six significant digits when they say all, else 15; with '.' whatever the settings.
std::string generalNumberText(long double value);
/// The same with the user's decimal character.
std::string displayNumberText(long double value);

/// Cuts or fills a number's text to exactly that many digits behind its '.'. A negative count changes nothing, nor
/// does any count change a text with an exponent.
void checkDecimalDigits(std::string& text, int decimals);

}  // namespace vireo
