/*
 * Writes a number as text under a number picture. A NumberLayout parses one section into an
 * integer field and optional fraction and exponent fields, each holding placeholders and the
 * literal text between them. To format, it loads the magnitude into a Decimal, scales and rounds
 * that, and merges the digits into the fields. Layouts see magnitudes only; FmtNumber chooses the
 * section and adds any minus sign. FmtCurrencyPicture builds a picture from the locale's currency
 * settings.
 */
#include "script/runtime/format/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "script/compiler/session/errors.h"
#include "script/runtime/dates/locale.h"
#include "script/runtime/format/picture.h"

namespace vss {
namespace {

constexpr int significantDigits = 15;
constexpr int groupSize = 3;

/// A magnitude as decimal digits, so that scaling and rounding are exact.
class Decimal {
public:
    explicit Decimal(double magnitude) {
        // Infinities and NaN have no digits to work on.
        if (!std::isfinite(magnitude)) raise(Error::overflow);
        if (magnitude == 0) return;
        // Zeroed so that the text is terminated for stoi, as to_chars writes no terminator.
        std::array<char, 32> text{};
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific, significantDigits - 1);
        // The text has a fixed shape. 1234.5 gives 1.23450000000000e+03: the first digit at 0, the
        // others from 2, and the exponent's sign at significantDigits + 2. The exponent 3 makes
        // point 4.
        digits = text[0] + std::string(&text[2], significantDigits - 1);
        point = std::stoi(&text[significantDigits + 2]) + 1;
    }

    // Zero has no digits and keeps its point, so scaling cannot give it any.
    void scale(int powerOfTen) { point += digits.empty() ? 0 : powerOfTen; }

    /// Scales the number to that many integer digits, and answers with the exponent that makes up for it.
    int normalize(int integerDigits) {
        // 1234.5 has point 4; for one integer digit the exponent is 3 and the point becomes 1.
        const int exponent = digits.empty() ? 0 : point - integerDigits;
        point -= exponent;
        return exponent;
    }

    void round(int decimals) {
        // How many leading digits survive. It is negative when the number is too small to reach
        // even the first dropped place, and rounding then leaves zero.
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        // Nines that take the carry become zeros, which need not be stored. 9.96 to one decimal
        // keeps "99", loses both, and becomes "1" with the point moved from 1 to 2, that is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    // Empty for numbers below 1, so a # shows no digit for them.
    std::string integerPart() const { return digits.empty() ? "" : slice(0, point); }

    /// Without trailing zeros.
    std::string fractionPart() const {
        std::string fraction = slice(point, static_cast<int>(digits.size()));
        return fraction.erase(fraction.find_last_not_of('0') + 1);
    }

private:
    std::string slice(int from, int to) const {
        std::string result;
        // Places outside the stored digits read as 0: "12" with point 4 gives 1200, and 0.05 with
        // point -1 gives the fraction "05".
        for (int i = from; i < to; ++i) result += i >= 0 && i < std::ssize(digits) ? digits[i] : '0';
        return result;
    }

    std::string digits;  ///< Empty for zero; the first is never 0.
    int point = 0;       ///< How many of them stand before the decimal point.
};

/// Digit placeholders with the literal text around them: one text more than placeholders.
struct Field {
    std::string placeholders;
    // texts[i] stands before placeholder i, and the last one after them all.
    std::vector<std::string> texts{1};

    int size() const { return static_cast<int>(placeholders.size()); }

    void add(char placeholder) {
        placeholders += placeholder;
        texts.emplace_back();
    }

    /// Every digit is shown; those without a placeholder go in front of the first one.
    std::string fillFromRight(std::string digits, char thousands = 0, char fill = 0) const {
        // Counts the places from the first 0 to the right end: 2 for "#00", 3 for "0##", and none
        // without a 0.
        const size_t required = placeholders.size() - std::min(placeholders.find('0'), placeholders.size());
        if (digits.size() < required) digits.insert(0, required - digits.size(), '0');

        const int count = static_cast<int>(digits.size());
        std::string result = texts.front();
        // place counts from the right, with the units at 0, and starts at whichever is longer, the
        // digits or the placeholders. Surplus digits thus come after the leading text and before
        // the text of the first placeholder.
        for (int place = std::max(count, size()) - 1; place >= 0; --place) {
            if (place < count) {
                result += digits[count - 1 - place];
                // The separator follows each digit whose place is a multiple of three, except the
                // units: 1234567 gets one after places 6 and 3.
                if (thousands && place > 0 && place % groupSize == 0) result += thousands;
            } else if (fill) {
                result += fill;
            }
            if (place < size()) result += texts[size() - place];
        }
        return result;
    }

    std::string fillFromLeft(std::string digits) const {
        // Adds zeros up to the last 0 placeholder; without one, npos + 1 is 0 and nothing is
        // added. The digits must already be rounded to the number of placeholders, as further ones
        // are not shown.
        digits.resize(std::max(digits.size(), placeholders.find_last_of('0') + 1), '0');
        std::string result = texts.front();
        for (size_t i = 0; i < placeholders.size(); ++i) {
            if (i < digits.size()) result += digits[i];
            result += texts[i + 1];
        }
        return result;
    }
};

/// One section of a number picture.
class NumberLayout {
public:
    NumberLayout(const Locale& locale, std::string_view section) : locale(locale) {
        while (!section.empty()) {
            // Looked at before anything is consumed, while the * is still at the front.
            if (section.size() > 1 && section.front() == '*') fill = section[1];
            if (const std::optional<std::string_view> literal = takeLiteral(section)) {
                field().texts.back() += *literal;
            } else {
                takeMark(section);
            }
        }
        // Commas still pending here had no placeholder after them. "0,," lowers the power by 6, so
        // 5000000 shows as 5.
        powerOfTen -= groupSize * pendingCommas;
    }

    std::string format(double magnitude) const {
        // A section without placeholders is pure text, all of it in the first text, and the number
        // does not appear.
        if (!fraction && !exponent && integer.placeholders.empty()) return integer.texts.front();

        Decimal number(magnitude);
        number.scale(powerOfTen);
        // At least one integer digit, unless the fraction has placeholders to carry the number
        // alone: 1234 under ".00E+00" gives .12E+04.
        const int integerDigits = fraction && fraction->size() > 0 ? integer.size() : std::max(integer.size(), 1);
        int power = exponent ? number.normalize(integerDigits) : 0;
        number.round(fraction ? fraction->size() : 0);
        // Rounding can carry into a new digit. 9.96 under "0.0E+0" rounds to 10.0, and this brings
        // it back to 1.0 and raises the power to 1.
        if (exponent) power += number.normalize(integerDigits);

        std::string result = integer.fillFromRight(number.integerPart(), grouped ? locale.thousands() : '\0', fill);
        if (fraction) result += locale.text(LocaleSetting::sDecimal) + fraction->fillFromLeft(number.fractionPart());
        if (exponent) {
            result += exponentLetter;
            // A picture with E- shows a sign only for negative powers, one with E+ for both.
            result += power < 0 ? "-" : exponentSign == '+' ? "+" : "";
            result += exponent->fillFromRight(std::to_string(std::abs(power)));
        }
        return result;
    }

private:
    // The part opened last receives whatever follows, so a section can only move on from integer
    // to fraction to exponent.
    Field& field() { return exponent ? *exponent : fraction ? *fraction : integer; }

    void takeMark(std::string_view& section) {
        const char mark = section.front();
        section.remove_prefix(1);
        switch (mark) {
        case '0':
        case '#': return addPlaceholder(mark);
        case ',':
            if (fraction || exponent) raise(Error::illegalFunctionCall);
            // A comma before the first placeholder is literal text.
            if (integer.size() == 0) break;
            ++pendingCommas;
            return;
        case '.':
            if (fraction || exponent) raise(Error::illegalFunctionCall);
            fraction.emplace();
            return;
        case 'E':
        case 'e':
            // The letter must have a sign right after it, and may occur once only.
            if (exponent || !(section.starts_with('+') || section.starts_with('-'))) raise(Error::illegalFunctionCall);
            exponent.emplace();
            exponentLetter = mark;
            exponentSign = section.front();
            return section.remove_prefix(1);
        case '$': field().texts.back() += locale.text(LocaleSetting::sCurrency); return;
        // Multiplies by 100 and still falls through to be shown as text.
        case '%': powerOfTen += 2; break;
        default: break;
        }
        field().texts.back() += mark;
    }

    void addPlaceholder(char placeholder) {
        // A placeholder after the commas shows that they were meant for grouping, so they no
        // longer divide.
        if (&field() == &integer && pendingCommas > 0) {
            grouped = true;
            pendingCommas = 0;
        }
        field().add(placeholder);
    }

    const Locale& locale;
    Field integer;
    std::optional<Field> fraction;
    std::optional<Field> exponent;
    char exponentLetter = 'E';
    char exponentSign = '+';
    char fill = 0;  ///< Shown by a # of the integer part that has no digit.
    bool grouped = false;
    int pendingCommas = 0;  ///< They group when a placeholder follows, and divide by 1000 when none does.
    int powerOfTen = 0;
};

}  // namespace

std::string FmtNumber(const Locale& locale, std::optional<double> value, const Picture& picture) {
    if (!value) return NumberLayout(locale, picture.nullSection()).format(0);
    if (const std::string_view special = picture.specialSection(*value); !special.empty()) {
        // A special section gets the bare magnitude, so any sign has to be in its own text.
        return NumberLayout(locale, special).format(std::fabs(*value));
    }
    return (*value < 0 ? "-" : "") + NumberLayout(locale, picture.section(0)).format(std::fabs(*value));
}

std::string FmtCurrencyPicture(const Locale& locale) {
    constexpr std::array<std::string_view, 4> positive = {"$n", "n$", "$ n", "n $"};
    constexpr std::array<std::string_view, 16> negative = {"($n)", "-$n",  "$-n",   "$n-",  "(n$)", "-n$",
                                                           "n-$",  "n$-",  "-n $",  "-$ n", "n $-", "$ n-",
                                                           "$ -n", "n- $", "($ n)", "(n $)"};
    const int decimals = std::clamp<int>(locale.number(LocaleSetting::iCurrDigits), 0, significantDigits);
    const std::string amount = decimals == 0 ? "#,0" : "#,0." + std::string(decimals, '0');
    const auto arrange = [&](const auto& arrangements, LocaleSetting setting) {
        const auto index = static_cast<size_t>(locale.number(setting));
        // A setting outside the table, negative ones included since they turn into huge indexes,
        // falls back to the first arrangement.
        std::string section(arrangements[index < arrangements.size() ? index : 0]);
        // The n is where the amount goes: "n$" with two decimals becomes "#,0.00$". The $ stays in
        // the picture and is replaced by the locale's symbol when the layout is parsed.
        return section.replace(section.find('n'), 1, amount);
    };
    return arrange(positive, LocaleSetting::iCurrency) + ';' + arrange(negative, LocaleSetting::iNegCurr);
}

}  // namespace vss
