/*
 * Writes a date serial as text under a date picture. FmtDate picks the section of the picture, and
 * a DateWriter cuts that section into tokens and literal text and writes the pieces in order from
 * the date and time it split off once. Tokens for the locale's own formats, the long time and the
 * general date call write() again with another picture. The token table is also open to others
 * through FmtDateToken.
 */
#include "script/runtime/format/date_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/session/errors.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/dates/locale.h"
#include "script/runtime/format/picture.h"

namespace vss {
namespace {

/// A token comes before the shorter ones that it begins with.
constexpr std::string_view dateTokens[] = {"c",    "dddddd", "ddddd", "dddd", "ddd", "dd",    "d",     "ww",  "w",
                                           "mmmm", "mmm",    "mm",    "m",    "q",   "yyyy",  "yy",    "y",   "hh",
                                           "h",    "nn",     "n",     "ss",   "s",   "ttttt", "am/pm", "a/p", "ampm"};

std::string padded(int number, size_t width) {
    const std::string digits = std::to_string(number);
    // Pads but never cuts: 5 in width 2 gives "05", and 2024 in width 2 stays "2024".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// A token of a picture, or else literal text.
struct Piece {
    // Empty for literal text. Both views point into the picture or the token table, so the picture
    // must outlive its pieces.
    std::string_view token;
    std::string_view text;  ///< As it is written.
};

std::vector<Piece> cutIntoPieces(std::string_view picture, char quote) {
    std::vector<Piece> pieces;
    while (!picture.empty()) {
        if (const std::optional<std::string_view> literal = takeLiteral(picture, quote)) {
            pieces.push_back({{}, *literal});
            continue;
        }
        const bool separator = picture.front() == '/' || picture.front() == ':';
        const std::string_view token = separator ? picture.substr(0, 1) : FmtDateToken(picture).value_or("");
        // A character that begins no token becomes a literal piece of length one, so each round
        // consumes something and the loop ends.
        pieces.push_back({token, picture.substr(0, std::max<size_t>(token.size(), 1))});
        picture.remove_prefix(pieces.back().text.size());
    }
    return pieces;
}

// The serial must be a valid one when this is built, as the constructor splits it straight away.
class DateWriter {
public:
    DateWriter(const Locale& locale, double serial)
        : locale(locale), serial(serial), date(DateSplit(serial)), time(DateTimeSplit(serial)) {}

    /// In the locale's own formats single quotes enclose literal text, and nothing expands further.
    std::string write(std::string_view section, bool localeFormat = false) const {
        const std::vector<Piece> pieces = cutIntoPieces(section, localeFormat ? '\'' : '"');
        // The place just after the last AM/PM token, or the beginning when there is none. Hours
        // before it run to twelve and hours after it to 24: at 15:00, "hh am/pm hh" gives "03 pm
        // 15".
        const auto pastMeridiem = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& piece) {
                                      return piece.token.starts_with('a');
                                  }).base();
        std::string result;
        bool afterHour = false;
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            const std::string_view token = piece->token;
            if (token.empty()) {
                result += piece->text;
            } else if (token == "/" || token == ":") {
                result += locale.text(token == "/" ? LocaleSetting::sDate : LocaleSetting::sTime);
            } else {
                // Read before afterHour is updated. Literals and separators leave the flag alone,
                // so the mm of "hh:mm" is minutes, while in "hh:ss mm" the ss has cleared it and
                // mm is the month.
                const bool minutes = afterHour && (token == "m" || token == "mm");
                afterHour = token.front() == 'h';
                result += afterHour ? padded(hour(piece < pastMeridiem), token.size())
                          : minutes ? padded(time.minute, token.size())
                                    : tokenText(*piece, localeFormat);
            }
        }
        return result;
    }

private:
    bool afternoon() const { return time.hour >= 12; }
    // Adding 11 before the remainder turns both 0 and 12 into 12, and 13 into 1.
    int hour(bool twelveHours) const { return twelveHours ? (time.hour + 11) % 12 + 1 : time.hour; }
    int daysSinceNewYear() const { return DateDayNumber(date) - DateDayNumber({date.year}); }

    const std::string& localeMeridiem() const {
        return locale.text(afternoon() ? LocaleSetting::s2359 : LocaleSetting::s1159);
    }

    std::string tokenText(const Piece& piece, bool localeFormat) const {
        const size_t length = piece.token.size();
        // The first letter is enough to tell the groups apart. Hours, separators and minutes
        // written with m have been dealt with in write(), and the default is left with the tokens
        // that begin with a.
        switch (piece.token.front()) {
        case 'c': return localeFormat ? std::string(piece.text) : generalDate();
        case 'd':
            // Expands only outside a locale format. A locale format that held the same token would
            // otherwise call itself without end; there the token gives the weekday's name instead.
            if (length > 4 && !localeFormat) {
                return write(locale.text(length == 5 ? LocaleSetting::sShortDate : LocaleSetting::sLongDate), true);
            }
            return numberOrName(date.day, words::days[weekdayOf(serial) - 1], length);
        case 'm': return numberOrName(date.month, words::months[date.month - 1], length);
        case 'w': return std::to_string(length == 1 ? weekdayOf(serial) : weekOfYear());
        // March gives 5 / 3 = 1 and April 6 / 3 = 2.
        case 'q': return std::to_string((date.month + 2) / 3);
        case 'y': return yearText(length, localeFormat);
        case 'n': return padded(time.minute, length);
        case 's': return padded(time.second, length);
        case 't': return longTime();
        default: return meridiem(piece);
        }
    }

    static std::string numberOrName(int number, std::string_view name, size_t length) {
        // Shorter tokens show the number, one of exactly this length the name cut to it, and
        // longer ones the full name.
        if (length < words::shortNameLength) return padded(number, length);
        return std::string(length == words::shortNameLength ? name.substr(0, length) : name);
    }

    int weekOfYear() const {
        // Counts back from the serial's weekday to that of New Year's Day, from 1 to 7; the 6
        // keeps the sum positive. Ten days into the year on weekday 4 it is (4 + 6 - 3) % 7 + 1 =
        // 1, and the week is then (10 + 1 + 6) / 7 = 2.
        const int newYearsWeekday = (weekdayOf(serial) + 6 - daysSinceNewYear() % 7) % 7 + 1;
        return (daysSinceNewYear() + newYearsWeekday + 6) / 7;
    }

    std::string yearText(size_t length, bool localeFormat) const {
        // A single y is the day of the year, counted from 1.
        if (length == 1) return std::to_string(daysSinceNewYear() + 1);
        // Two digits would be read back as 19xx.
        const bool inFull = length > 2 || (localeFormat && date.year / 100 != 19);
        return inFull ? std::to_string(date.year) : padded(date.year % 100, 2);
    }

    std::string meridiem(const Piece& piece) const {
        if (piece.token == "ampm") return localeMeridiem();
        // The case follows the picture as written, which is why a piece keeps its text beside the
        // lower-case token.
        const bool upper = piece.text.front() == 'A';
        const std::string word(upper ? (afternoon() ? words::afternoon : words::morning) : (afternoon() ? "pm" : "am"));
        return piece.token == "a/p" ? word.substr(0, 1) : word;
    }

    std::string longTime() const {
        const bool twelveHours = locale.number(LocaleSetting::iTime) == 0;
        const std::string text =
            padded(hour(twelveHours), locale.number(LocaleSetting::iTLZero) ? 2 : 1) + write(":nn:ss");
        return (twelveHours || afternoon()) && !localeMeridiem().empty() ? text + ' ' + localeMeridiem() : text;
    }

    std::string generalDate() const {
        // A serial without a whole day shows only its time, and one without a fraction only its
        // date: 0.5 gives a time, 2 a date, and 2.5 both.
        if (std::trunc(serial) == 0) return longTime();
        return write(std::trunc(serial) == serial ? "ddddd" : "ddddd ttttt");
    }

    const Locale& locale;
    double serial;
    CalendarDate date;
    ClockTime time;
};

}  // namespace

std::optional<std::string_view> FmtDateToken(std::string_view picture) {
    for (std::string_view token : dateTokens) {
        // The first match is the longest one thanks to the order of the table. The view returned
        // points into that table, so it outlives the picture.
        if (sameLetters(token, picture.substr(0, token.size()))) return token;
    }
    return {};
}

std::string FmtDate(const Locale& locale, std::optional<double> serial, const Picture& picture) {
    // The serial 0 only serves to build the writer; the text comes from the section for NULL.
    if (!serial) return DateWriter(locale, 0).write(picture.nullSection());
    // Has to come before the writer is built, which splits the serial.
    if (!isDateSerial(*serial)) raise(Error::illegalFunctionCall);
    const std::string_view special = picture.specialSection(*serial);
    // Without a special section for this serial the first one applies.
    return DateWriter(locale, *serial).write(special.empty() ? picture.section(0) : special);
}

std::string FmtDateText(const Locale& locale, double serial, std::string_view picture) {
    return FmtDate(locale, serial, FmtClassify(picture));
}

}  // namespace vss
