/*
 * Reads a date, a time or both from free text and returns a serial. The text is first cut into
 * items: numbers, month names, AM or PM marks, separators and blanks. A DateReader then takes them
 * in order, with a look at what follows each one, and sorts the numbers into date parts and time
 * parts. Only after the last item does it give the parts their meaning, check them and join date
 * and time. An item that does not fit makes the whole parse return nothing.
 */
#include "script/runtime/dates/date_parser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "script/compiler/scanner/characters.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/dates/clock.h"
#include "script/runtime/dates/locale.h"

namespace vss {
namespace {

constexpr size_t maxItems = 16;
constexpr size_t maxParts = 3;
constexpr int maxNumber = 32767;
constexpr int maxYear = 9999;

enum class Part { none, date, time };

struct Item {
    enum Kind { number, month, meridiem, separator, blank } kind;
    int value = 0;  ///< For a meridiem, 0 or 12.
    Part separates = Part::none;
};

bool beginsWord(std::string_view start, std::string_view word) {
    // The word in the text may be shorter than the full word, so Sept matches September.
    return sameLetters(start, word.substr(0, start.size()));
}

Part separatorKind(const Locale& locale, char c) {
    // The locale can move a character to the other group: a dot separates times unless it is the
    // locale's date separator.
    if (c == ',' || c == '-' || c == '/') return c == locale.timeSeparator() ? Part::time : Part::date;
    if (c == '.' || c == ':') return c == locale.dateSeparator() ? Part::date : Part::time;
    return Part::none;
}

std::optional<Item> wordItem(const Locale& locale, std::string_view word) {
    // A month needs three letters, enough to tell all twelve apart. Shorter words such as A or P
    // can still match a meridiem.
    for (size_t month = 0; month < words::months.size() && word.size() >= words::shortNameLength; ++month) {
        if (beginsWord(word, words::months[month])) return Item{Item::month, static_cast<int>(month) + 1};
    }
    if (beginsWord(word, locale.text(LocaleSetting::s1159)) || beginsWord(word, words::morning)) {
        return Item{Item::meridiem, 0};
    }
    if (beginsWord(word, locale.text(LocaleSetting::s2359)) || beginsWord(word, words::afternoon)) {
        return Item{Item::meridiem, 12};
    }
    return {};
}

/// Takes one item off the front of the text.
std::optional<Item> takeItem(const Locale& locale, std::string_view& text) {
    const auto takeWhile = [&](auto belongs) {
        const std::string_view run(text.begin(), std::find_if_not(text.begin(), text.end(), belongs));
        text.remove_prefix(run.size());
        return run;
    };
    if (!takeWhile(isBlank).empty()) return Item{Item::blank};
    if (const Part part = separatorKind(locale, text.front()); part != Part::none) {
        text.remove_prefix(1);
        return Item{Item::separator, 0, part};
    }
    if (!isDigit(text.front())) {
        return wordItem(locale, takeWhile([&](char c) {
                            return !isDigit(c) && !isBlank(c) && separatorKind(locale, c) == Part::none;
                        }));
    }
    int value = 0;
    for (char digit : takeWhile(isDigit)) {
        value = value * 10 + (digit - '0');
        // Checked after each digit, so value cannot overflow however long the run is.
        if (value > maxNumber) return {};
    }
    return Item{Item::number, value};
}

// Each letter counts at its first place only, so dd/MM/yyyy gives DMY. A picture that lacks one of
// the three letters falls back to MDY.
std::string partOrder(std::string_view picture) {
    std::string order;
    for (char c : upperAscii(picture)) {
        if ((c == 'Y' || c == 'M' || c == 'D') && order.find(c) == std::string::npos) order += c;
    }
    return order.size() == maxParts ? order : "MDY";
}

/// Sorts the items of a text into the parts of a date and a time, and checks them.
class DateReader {
public:
    DateReader(std::string_view orderPicture, Part defaultPart)
        : order(partOrder(orderPicture)), defaultPart(defaultPart) {}

    bool add(const Item& item, Part nextSeparates) {
        switch (item.kind) {
        case Item::number: return addPart(kindOfNumber(nextSeparates), item.value);
        case Item::month: return addMonthName(item.value);
        case Item::meridiem:
            // A meridiem is taken once, while the time is the current part and has at least hour
            // and minute, so 10 AM is refused.
            if (meridiem || current != Part::time || timeParts.size() < 2) return false;
            meridiem = item.value;
            return true;
        // A blank resets lastSeparates to none, so an earlier separator no longer decides for the
        // next number.
        default: lastSeparates = item.separates; return true;
        }
    }

    std::optional<double> serial(bool secondReading) const {
        if (current == Part::none || dateParts.size() == 1 || timeParts.size() == 1) return {};
        const std::optional<double> date = dateParts.empty() ? 0.0 : dateSerial(secondReading);
        const std::optional<double> time = timeParts.empty() ? 0.0 : timeSerial();
        return date && time ? std::optional(joinDateAndTime(*date, *time)) : std::nullopt;
    }

private:
    std::vector<int>& partsOf(Part kind) { return kind == Part::time ? timeParts : dateParts; }

    // A part with a single number claims the next one, as it needs at least two. Otherwise the
    // separator before the number decides, then the one after it, then the default. In 3/4/99
    // 10:30 the blank clears the slash, and the colon makes 10 a time.
    Part kindOfNumber(Part nextSeparates) {
        if (partsOf(current).size() == 1) return current;
        if (lastSeparates != Part::none) return lastSeparates;
        return nextSeparates != Part::none ? nextSeparates : defaultPart;
    }

    bool addPart(Part kind, int value) {
        std::vector<int>& parts = partsOf(kind);
        // A part cannot be resumed once the other has begun: in 3/4 10:30/99 the 99 would go back
        // to the date and is refused.
        if (parts.size() == maxParts || (kind != current && !parts.empty())) return false;
        parts.push_back(value);
        current = kind;
        return true;
    }

    bool addMonthName(int month) {
        if (monthNamed || dateParts.size() > 1) return false;
        monthNamed = true;
        // A month name overrules the order. Under MDY, 4 Mar 99 has D at index 1, so the order
        // becomes DMY. This has to come before addPart, which changes the size.
        if (order[dateParts.size()] != 'M') order = dateParts.empty() ? "MDY" : "DMY";
        return addPart(Part::date, month);
    }

    CalendarDate dateInOrder(std::string_view letters) const {
        // Parts that the text leaves out keep the current year, month 1 and day 1.
        CalendarDate date{currentDate().year};
        for (size_t i = 0; i < dateParts.size(); ++i) {
            (letters[i] == 'Y' ? date.year : letters[i] == 'M' ? date.month : date.day) = dateParts[i];
        }
        return date;
    }

    static bool monthFits(CalendarDate date) { return date.month >= 1 && date.month <= 12; }

    static bool exists(CalendarDate date) {
        // Expands short years as DateSerial does, so that 29 February is checked in the right
        // year. Without these checks DateSerial would carry 31 February into March.
        const int year = date.year < 100 ? date.year + 1900 : date.year;
        return monthFits(date) && date.day >= 1 && date.day <= daysInMonth(year, date.month) && year <= maxYear;
    }

    std::optional<double> dateSerial(bool secondReading) const {
        CalendarDate date = dateInOrder(order);
        if (secondReading && !monthFits(date)) {
            // Under MDY, 99/3/4 has month 99; read as YMD it is 4 March 1999.
            if (!monthNamed && order[0] == 'M') date = dateInOrder("YMD");
        } else if (secondReading && !exists(date) && order[1] != 'D') {
            // Under DMY, 99/3/4 has a valid month but day 99; the swap makes it day 4 of year 99.
            std::swap(date.year, date.day);
        }
        return exists(date) ? DateSerial(date) : std::nullopt;
    }

    std::optional<double> timeSerial() const {
        ClockTime time{timeParts[0], timeParts[1], timeParts.size() == maxParts ? timeParts[2] : 0};
        if (time.hour > 23 || time.minute > 59 || time.second > 59) return {};
        if (meridiem) {
            if (time.hour < 1 || time.hour > 12) return {};
            // 12 AM gives hour 0, 12 PM gives 0 + 12 = 12 and 3 PM gives 15.
            time.hour = time.hour % 12 + *meridiem;
        }
        return DateTimeSerial(time);
    }

    std::string order;
    Part defaultPart;
    std::vector<int> dateParts;
    std::vector<int> timeParts;
    Part current = Part::none;
    Part lastSeparates = Part::none;
    std::optional<int> meridiem;
    bool monthNamed = false;
};

}  // namespace

std::optional<double> DateParse(const Locale& locale, std::string_view text, std::string_view orderPicture,
                                bool secondReading) {
    // All items are collected first, because add needs to know the separator after a number.
    std::vector<Item> items;
    while (!text.empty()) {
        const std::optional<Item> item = takeItem(locale, text);
        if (!item || items.size() == maxItems) return {};
        items.push_back(*item);
    }

    DateReader reader(orderPicture.empty() ? locale.text(LocaleSetting::sShortDate) : orderPicture,
                      locale.timeSeparator() == ' ' ? Part::time : Part::date);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!reader.add(items[i], i + 1 < items.size() ? items[i + 1].separates : Part::none)) return {};
    }
    return reader.serial(secondReading);
}

}  // namespace vss
