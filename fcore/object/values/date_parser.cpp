/*
 * Turns typed or stored text into a valid date. parseDate tries five readings in a fixed order,
 * each on a fresh copy of the text, and the first one that gives a date wins. The format sets the
 * order of day, month and year for plain numbers, and the source sets the century of a two-digit
 * year. The caller's text is shortened only on success, so that what follows the date, such as a
 * time, can be read next.
 */
#include <algorithm>
#include <array>

#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/text_reader.h"
#include "fcore/object/values/date_picture.h"
#include "fcore/object/values/date_time_text.h"

namespace vireo {
namespace {

using Date = std::optional<DateTimeParts>;

constexpr int lastYear = 9999;
constexpr int daysPerWeek = 7;
constexpr int longestMonth = 31;
constexpr size_t fullYearDigits = 4;
constexpr size_t nameLetters = 3;

bool dateDelimiterP(char c) {
    return c == '-' || c == '.' || c == '/';
}

/// The letters d, m and y in the order in which the format has its numbers.
std::string findDateOrder(DateTimeRestrictType format) {
    using enum DateTimeRestrictType;
    if (format == dayMonthYear) return "dmy";
    if (format == yearMonthDay) return "ymd";
    if (format == monthYear) return "my";
    const bool byPicture = format == internationalLong || format == internationalShort;
    std::string letters;
    for (const PicturePiece& piece : splitPicture(byPicture ? datePicture(format) : "")) {
        // Weekday pieces consist of d's too. Counted as the day, the one in "dddd, MMMM d, yyyy"
        // would turn the order from "mdy" into "dmy".
        const bool isWeekday = piece.is('d', 3) || piece.is('d', 4);
        if (!isWeekday) letters += platform::toLower(piece.text);
    }
    std::string order;
    // The first appearance of a letter counts. The added "mdy" supplies what the picture lacks,
    // and is the whole order for a format without a picture.
    for (const char letter : letters + "mdy") {
        const bool names = letter == 'd' || letter == 'm' || letter == 'y';
        if (names && order.find(letter) == std::string::npos) order += letter;
    }
    return order;
}

bool skipDelimiter(TextReader& text) {
    if (!dateDelimiterP(text.skipBlanks().peek())) return false;
    text.take(1);
    text.skipBlanks();
    return true;
}

void skipWeekday(TextReader& text) {
    for (int day = 0; day < daysPerWeek; ++day) {
        // Three letters are enough to recognize the day; the rest of the word and the punctuation
        // up to the next letter or digit go with it. Text without a weekday is left as it was.
        if (!text.skipWord(loadMRCString(libraryText::weekdayNames + day).substr(0, nameLetters))) continue;
        text.takeWhile(platform::isLetter);
        text.takeWhile([](char c) { return !platform::isLetterOrDigit(c); });
        return;
    }
}

std::optional<int> parseMonthName(TextReader& text) {
    for (int month = 1; month <= monthsPerYear; ++month) {
        if (!text.skipWord(shortMonthName(month))) continue;
        text.takeWhile(platform::isLetter);
        return month;
    }
    return std::nullopt;
}

/// The ways to write a date. Each takes what it understands off the text and gives only valid dates.
class DateParser {
public:
    DateParser(DateTimeRestrictType format, TextSource source)
        : format(format), order(findDateOrder(format)), firstTwoDigitYear(source == TextSource::stored ? 1920 : 1950) {}

    /// Exactly what printInternationalDate prints, which no general rule could read back for every picture.
    Date parseByPicture(TextReader& text) const {
        if (format != DateTimeRestrictType::internationalLong && format != DateTimeRestrictType::internationalShort)
            return {};
        // Both widths are tried, whatever the picture says. For "M/d/yy" and "3/5/1994", two
        // digits take 19 and leave "94", so atEnd fails and the second round reads 1994.
        for (const size_t yearDigits : {size_t{2}, fullYearDigits}) {
            TextReader attempt = text;
            if (const Date date = matchPicture(attempt, yearDigits); date && attempt.atEnd()) {
                text = attempt;
                return date;
            }
        }
        return {};
    }

    Date parseDatabaseForm(TextReader& text) const {
        // This uses up the reader even when the form does not match, which is harmless because
        // parseDate gives the next way a new copy.
        const Date date = parseDBDate(text.take(std::string_view::npos));
        // parseDBDate tests only the shape, so "1994-02-30" has to be refused here.
        return date ? checked(date->year, date->month, date->day) : date;
    }

    Date parseDayMonthYearNoDelimiters(TextReader& text) const {
        std::string_view digits = text.takeDigits();
        const size_t count = digits.size();
        // That is 6 or 8 digits for three numbers, and 4 or 6 for month and year. Only these may
        // be followed by a blank and more text; with another count the digits must be all there
        // is.
        const bool fullWidth = count == 2 * order.size() || count == 2 * order.size() + 2;
        if (!text.atEnd() && !(fullWidth && text.peek() == ' ')) return {};
        const bool fullYear = count > 2 * order.size();
        // Only the first number may be shorter than two digits, and seven digits could be read in two ways.
        if (count < 3 || (fullYear && !fullWidth && format != DateTimeRestrictType::monthYear)) return {};

        std::array<std::string_view, 3> numbers;
        // Works from the right, where the widths are known, and leaves the first number what
        // remains. In the order "mdy", "30594" is split into 94, 05 and 3.
        for (size_t place = order.size(); place-- > 0;) {
            const size_t width = std::min(fullYear && order[place] == 'y' ? fullYearDigits : 2, digits.size());
            numbers[place] = digits.substr(digits.size() - width);
            digits.remove_suffix(width);
        }
        // Digits can be left over for monthYear, which was let through above with any count.
        return digits.empty() ? ordered(numbers) : Date();
    }

    Date parseDayMonthYearDelimiters(TextReader& text) const {
        std::array<std::string_view, 3> numbers;
        size_t count = 0;
        // The count is tested first, so a delimiter after the third number stays in the text.
        do {
            numbers[count] = text.takeDigits();
            if (numbers[count++].empty()) return {};
        } while (count < numbers.size() && skipDelimiter(text));
        // Two numbers will do where the year comes last: in "mdy", "3/5" leaves it empty and
        // `ordered` puts in the current year. In "ymd" the day would be empty, thus 0, and is
        // refused.
        return count > 1 ? ordered(numbers) : Date();
    }

    /// "Saturday, March 5, 1994", "5 Mar 94" and the like.
    Date parseNames(TextReader& text) const {
        skipWeekday(text);
        std::optional<int> month = parseMonthName(text);
        std::optional<int> day;
        if (!month) {
            // A number with a delimiter after it is the month, whatever the format's order. In
            // "dmy", "3/25/1994" fails as day and month but is read here as 25 March. Without a
            // delimiter it is the day, as in "5 Mar 94".
            const auto number = text.parseInteger();
            if (!number || *number < 1 || *number > longestMonth) return {};
            (skipDelimiter(text) ? month : day) = number;
        }
        text.skipBlanks();
        if (!month) month = platform::isDigit(text.peek()) ? text.parseInteger() : parseMonthName(text);
        if (!day) day = text.parseInteger();
        if (!month || !day) return {};
        if (!skipDelimiter(text)) text.skip(',');
        return checked(parseYear(text.skipBlanks()).value_or(getCurrentYear()), *month, *day);
    }

private:
    static Date checked(int year, int month, int day) {
        // Overlong digit runs arrive as TextReader::tooBig and are refused here with the other
        // years above the limit.
        if (year > lastYear || !validMonthDay(year, month, day)) return {};
        return DateTimeParts{year, month, day};
    }

    int yearOf(std::string_view digits) const {
        const int year = TextReader::valueOfDigits(digits);
        // Four digits are taken as they stand, so "0094" is the year 94 and not 1994.
        if (year >= 100 || digits.size() >= fullYearDigits) return year;
        // For typed text 49 becomes 2049 and 50 becomes 1950; for stored text 19 becomes 2019 and
        // 20 becomes 1920.
        return 1900 + year < firstTwoDigitYear ? 2000 + year : 1900 + year;
    }

    /// Three digits are no year, and a number before a colon is the hour.
    std::optional<int> parseYear(TextReader& text) const {
        TextReader ahead = text;
        const std::string_view digits = ahead.takeDigits();
        if (digits.empty() || ahead.peek() == ':') return std::nullopt;
        // The text moves on only now, so in "March 5 10:30" the time is still there for the
        // caller.
        text = ahead;
        if (digits.size() < fullYearDigits && TextReader::valueOfDigits(digits) >= 100) return std::nullopt;
        return yearOf(digits);
    }

    Date ordered(const std::array<std::string_view, 3>& numbers) const {
        const auto digitsOf = [&](char letter) {
            const size_t place = order.find(letter);
            return place < numbers.size() ? numbers[place] : "1";  // One format has no day.
        };
        const std::string_view year = digitsOf('y');
        // In the order "ymd", "0305" has no digits left for the year and means 5 March of the
        // current one.
        return checked(year.empty() ? getCurrentYear() : yearOf(year), TextReader::valueOfDigits(digitsOf('m')),
                       TextReader::valueOfDigits(digitsOf('d')));
    }

    Date matchPicture(TextReader& text, size_t yearDigits) const {
        const auto takeDigits = [&text](size_t most) {
            // Looks no further than `most` characters, so that a picture without delimiters works:
            // for "yyMMdd", "940305" is split into 94, 03 and 05.
            return text.take(TextReader{text.rest.substr(0, most)}.takeDigits().size());
        };
        // What the picture does not mention keeps these values.
        DateTimeParts date{getCurrentYear(), 1, 1};
        for (const PicturePiece& piece : splitPicture(datePicture(format))) {
            if (!piece.letter) {
                // skipWord gives false for an empty word, so an empty literal must be let through
                // before it is asked.
                if (!piece.text.empty() && !text.skipWord(piece.text)) return {};
            } else if (piece.is('y', 2) || piece.is('y', 4)) {
                const std::string_view digits = takeDigits(yearDigits);
                if (digits.size() != yearDigits) return {};
                date.year = yearOf(digits);
            } else if (piece.letter != 'y' && piece.text.size() <= 2) {
                (piece.letter == 'd' ? date.day : date.month) = TextReader::valueOfDigits(takeDigits(2));
            } else if (piece.is('M', 3) || piece.is('M', 4)) {
                // An unknown name becomes month 0, which `checked` refuses at the end.
                date.month = parseMonthName(text).value_or(0);
            } else if (piece.is('d', 3) || piece.is('d', 4)) {
                // The weekday is skipped without comparing it with the date.
                text.takeWhile(platform::isLetter);
            }
        }
        return checked(date.year, date.month, date.day);
    }

    DateTimeRestrictType format;
    std::string order;
    int firstTwoDigitYear;
};

}  // namespace

std::optional<DateTimeParts> parseDBDate(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00";
    const auto fits = [](char c, char wanted) { return wanted == '0' ? platform::isDigit(c) : c == wanted; };
    // With both ends given, texts of another length are unequal, so the fixed offsets below are
    // within the text.
    if (!std::equal(text.begin(), text.end(), shape.begin(), shape.end(), fits)) return std::nullopt;
    const auto number = [&](size_t start, size_t count) {
        return TextReader::valueOfDigits(text.substr(start, count));
    };
    return DateTimeParts{number(0, 4), number(5, 2), number(8, 2)};
}

std::optional<DateTimeParts> parseDate(std::string_view& text, DateTimeRestrictType format, TextSource source) {
    if (startsWithIgnoringCase(text, "today")) {
        // Whatever follows the word is dropped as well, and the time of day is set to zero.
        text = {};
        return currentDateTime().at({});
    }
    const DateParser parser(format, source);
    // The order matters: parseNames would read "3/5/94" with the month first in any format, so
    // parseDayMonthYearDelimiters must have its turn before it.
    for (const auto way :
         {&DateParser::parseByPicture, &DateParser::parseDatabaseForm, &DateParser::parseDayMonthYearNoDelimiters,
          &DateParser::parseDayMonthYearDelimiters, &DateParser::parseNames}) {
        TextReader attempt{trimWhiteSpace(text)};
        if (const Date date = (parser.*way)(attempt)) {
            text = attempt.skipBlanks().rest;
            return date;
        }
    }
    return std::nullopt;
}

}  // namespace vireo
