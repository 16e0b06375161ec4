#include "fcore/object/settings/international.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "fcore/object/values/date_picture.h"
#include "fcore/object/values/date_time_text.h"
#include "platform/system/code_page.h"
#include "platform/system/settings.h"

namespace vireo {
namespace {

using NumberKey = std::pair<std::string_view, int International::*>;
using TextKey = std::pair<std::string_view, std::string International::*>;

/// The settings that values print and read by; a filled form records them under these names.
constexpr NumberKey valueNumberKeys[] = {
    {"iCurrency", &International::_IntlCurrencySep}, {"iCurrDigits", &International::_IntlCurrDigits},
    {"iNegCurr", &International::_IntlNegCurr},      {"iLZero", &International::_IntlUseLeadingZero},
    {"iTime", &International::_IntlUse24Clock},      {"iTLZero", &International::_IntlTimeLeadingZeros},
};

constexpr TextKey valueTextKeys[] = {
    {"sDecimal", &International::_IntlDecimal},   {"sThousand", &International::_IntlThousand},
    {"sCurrency", &International::_IntlCurrency}, {"sShortDate", &International::_IntlShortDate},
    {"sLongDate", &International::_IntlLongDate}, {"sTime", &International::_IntlTime},
    {"s1159", &International::_IntlAM},           {"s2359", &International::_IntlPM},
};

/// A value setting by its place: the numbers first, then the texts, in the order in which a form records them.
constexpr size_t numberKeyCount = std::size(valueNumberKeys);
constexpr size_t valueKeyCount = numberKeyCount + std::size(valueTextKeys);

std::string_view keyName(size_t key) {
    return key < numberKeyCount ? valueNumberKeys[key].first : valueTextKeys[key - numberKeyCount].first;
}

std::optional<size_t> keyNamed(std::string_view name) {
    for (size_t key = 0; key < valueKeyCount; ++key) {
        if (platform::equalsIgnoringCase(keyName(key), name)) return key;
    }
    return std::nullopt;
}

std::string International::*textMember(size_t key) {
    return valueTextKeys[key - numberKeyCount].second;
}

constexpr NumberKey otherNumberKeys[] = {
    {"iMeasure", &International::_IntlMeasurementSystem},
    {"iCountry", &International::_IntlCountry},
    {"iDigits", &International::_IntlDigits},
};

constexpr TextKey otherTextKeys[] = {
    {"sLanguage", &International::_IntlLanguage},
    {"sList", &International::_IntlList},
};

/// The choices that a number of the value settings has.
struct Choices {
    int International::*member;
    int lowest;
    int highest;
};

constexpr int lastPositiveCurrencyLayout = 3;
/// Regional settings offer sixteen layouts; one that the printer lacks prints as the first, which reads back.
constexpr int lastNegativeCurrencyLayout = 15;
constexpr int mostCurrencyDigits = 9;

constexpr Choices valueChoices[] = {
    {&International::_IntlCurrencySep, 0, lastPositiveCurrencyLayout},
    {&International::_IntlCurrDigits, 0, mostCurrencyDigits},
    {&International::_IntlNegCurr, 0, lastNegativeCurrencyLayout},
    {&International::_IntlUseLeadingZero, 0, 1},
    {&International::_IntlUse24Clock, 0, 1},
    {&International::_IntlTimeLeadingZeros, 0, 1},
};

/// A clock of 24 hours has no texts for the morning and the afternoon, and nothing that a value prints takes them.
bool mayBeEmpty(std::string International::*member) {
    return member == &International::_IntlAM || member == &International::_IntlPM;
}

/// Signs, parentheses, the fraction bar and the dollar, which the number reader takes for themselves.
constexpr std::string_view numberMarks = "+-()/$";

/// As much as the system's own reading of a setting takes.
constexpr size_t longestText = 255;

International current;

/// The character that takes the other role where the decimal and the thousands character are the same.
std::string otherNumberCharacter(std::string_view character) {
    return character == "," ? "." : ",";
}

/// Someone who sets only the decimal comma must not get amounts that read back a thousand times smaller.
void settleNumberCharacters(International& settings) {
    settings._NUMBERPERIOD = settings._IntlDecimal.empty() ? '.' : settings._IntlDecimal.front();
    settings._NUMBERCOMMA = settings._IntlThousand.empty() ? ',' : settings._IntlThousand.front();
    if (settings._NUMBERCOMMA == settings._NUMBERPERIOD)
        settings._NUMBERCOMMA = otherNumberCharacter(std::string(1, settings._NUMBERPERIOD)).front();
}

template <class Keys, class Visit>
void forEachKey(const Keys& keys, Visit visit) {
    for (const auto& [key, member] : keys) visit(key, member);
}

/// Whether a decimal or thousands character reads back as itself and as nothing else.
bool separatesNumbers(std::string_view text) {
    if (text.size() != 1) return false;
    const char c = text.front();
    return static_cast<unsigned char>(c) >= ' ' && !platform::isLetterOrDigit(c) &&
           numberMarks.find(c) == std::string_view::npos;
}

/// Whether a date picture prints a day, a month and a year, and no digits that could be taken for them.
bool holdsDate(std::string_view picture) {
    bool day = false;
    bool month = false;
    bool year = false;
    for (const PicturePiece& piece : splitPicture(picture)) {
        if (!piece.letter && std::ranges::any_of(piece.text, platform::isDigit)) return false;
        day = day || piece.is('d', 1) || piece.is('d', 2);
        month = month || (piece.letter == 'M' && piece.text.size() <= 4);
        year = year || piece.is('y', 2) || piece.is('y', 4);
    }
    return day && month && year;
}

/// Days and months of one digit and of two, which a picture without separators may print alike.
constexpr DateTimeParts datesToReadBack[] = {
    {.year = 2027, .month = 3, .day = 5},
    {.year = 1999, .month = 12, .day = 31},
    {.year = 2010, .month = 11, .day = 2},
    {.year = 1984, .month = 1, .day = 25},
};

/// Whether the dates that a picture prints read back as the same days.
bool readsBackItsDates(std::string_view picture, DateTimeRestrictType format) {
    International probe;
    probe._IntlShortDate = probe._IntlLongDate = std::string(picture);
    const ValueSettingsScope notation(&probe);
    return std::ranges::all_of(datesToReadBack, [&](const DateTimeParts& date) {
        const std::optional<DateTimeParts> read =
            parseDateTime(printInternationalDate(date, format), format, TextSource::stored);
        return read && read->year == date.year && read->month == date.month && read->day == date.day;
    });
}

bool readsWhole(std::string_view text, int& read) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && end == text.data() + text.size();
}

/// Whether an entry as a record gives it could, for its part, print and read back every value.
bool soundEntry(size_t key, std::string_view text) {
    if (key < numberKeyCount) {
        int read = 0;
        const auto ofKey = [&](const Choices& each) { return each.member == valueNumberKeys[key].second; };
        const Choices& choices = *std::ranges::find_if(valueChoices, ofKey);
        return readsWhole(text, read) && read >= choices.lowest && read <= choices.highest;
    }
    const auto member = textMember(key);
    if (text.empty()) return mayBeEmpty(member);
    if (member == &International::_IntlDecimal || member == &International::_IntlThousand)
        return separatesNumbers(text);
    if (member == &International::_IntlShortDate)
        return holdsDate(text) && readsBackItsDates(text, DateTimeRestrictType::internationalShort);
    if (member == &International::_IntlLongDate)
        return holdsDate(text) && readsBackItsDates(text, DateTimeRestrictType::internationalLong);
    return true;
}

/// An entry's text as a record gives it.
std::string entryText(const International& settings, size_t key) {
    if (key < numberKeyCount) return std::to_string(settings.*valueNumberKeys[key].second);
    const auto member = textMember(key);
    // The characters in force, where the texts may hold more, or the same one twice.
    if (member == &International::_IntlDecimal) return std::string(1, settings._NUMBERPERIOD);
    if (member == &International::_IntlThousand) return std::string(1, settings._NUMBERCOMMA);
    return settings.*member;
}

void setEntry(International& settings, size_t key, std::string_view text) {
    if (key < numberKeyCount) {
        readsWhole(text, settings.*valueNumberKeys[key].second);
    } else {
        settings.*textMember(key) = std::string(text);
    }
}

/// What one record gives for each key, if anything.
using RecordedEntries = std::array<std::optional<std::string>, valueKeyCount>;

/// The records with each key given at most once: a key that comes again starts the next record.
std::vector<RecordedEntries> splitRecords(const std::vector<std::vector<std::string>>& records) {
    std::vector<RecordedEntries> split;
    for (const std::vector<std::string>& entries : records) {
        const size_t first = split.size();
        split.emplace_back();
        for (const std::string_view entry : entries) {
            const size_t equals = entry.find('=');
            const std::optional<size_t> key = keyNamed(entry.substr(0, equals));
            if (!key) continue;
            size_t into = first;
            while (into < split.size() && split[into][*key]) ++into;
            if (into == split.size()) split.emplace_back();
            const std::string_view value = equals == std::string_view::npos ? "" : entry.substr(equals + 1);
            split[into][*key] = std::string(value.substr(0, longestText));
        }
    }
    return split;
}

/// The orders in which dates give their day, month and year.
constexpr std::array<std::string_view, 3> dateOrders = {"Mdy", "dMy", "yMd"};

/// The picture with its day, month and year in that order, and all else where it stood. None for a picture that does
/// not show each of them once.
std::optional<std::string> inOrder(std::string_view picture, std::string_view order) {
    std::vector<PicturePiece> parts;
    for (const PicturePiece& piece : splitPicture(picture)) {
        // A weekday is no part of the order.
        if (piece.letter && !(piece.letter == 'd' && piece.text.size() > 2)) parts.push_back(piece);
    }
    const auto partFor = [&](char letter) {
        return std::ranges::find_if(parts, [&](const PicturePiece& part) { return part.letter == letter; });
    };
    if (parts.size() != order.size() || !std::ranges::all_of(order, [&](char c) { return partFor(c) != parts.end(); }))
        return std::nullopt;
    std::string reordered;
    size_t from = 0;
    for (size_t slot = 0; slot < parts.size(); ++slot) {
        const size_t at = parts[slot].text.data() - picture.data();
        reordered.append(picture.substr(from, at - from)).append(partFor(order[slot])->text);
        from = at + parts[slot].text.size();
    }
    return reordered.append(picture.substr(from));
}

/// The first order of day, month and year that agrees with those letters of a picture that it shows; none for a picture
/// that shows none of them.
std::optional<std::string_view> orderShownBy(std::string_view picture) {
    std::string shown;
    for (const PicturePiece& piece : splitPicture(picture)) {
        const bool weekday = piece.letter == 'd' && piece.text.size() > 2;
        if (piece.letter && !weekday && shown.find(piece.letter) == std::string::npos) shown += piece.letter;
    }
    if (shown.empty()) return std::nullopt;
    for (const std::string_view order : dateOrders) {
        size_t from = 0;
        const auto follows = [&](char letter) { return (from = order.find(letter, from)) != std::string_view::npos; };
        if (std::ranges::all_of(shown, follows)) return order;
    }
    return std::nullopt;
}

/// The reading with its date pictures in each order: a picture that no record gives soundly does not tell for sure in
/// which order the values give their dates. The order that the recorded picture still shows comes first, wherever the
/// reader's desk is, then the reading itself.
std::vector<International> inEveryDateOrder(const International& reading, bool shortLost, bool longLost,
                                            std::string_view recordedPicture) {
    std::vector<International> orders = {reading};
    if (!shortLost && !longLost) return orders;
    std::vector<std::string_view> tried(std::begin(dateOrders), std::end(dateOrders));
    if (const std::optional<std::string_view> shown = orderShownBy(recordedPicture)) {
        std::erase(tried, *shown);
        tried.insert(tried.begin(), *shown);
        orders.clear();
    }
    for (const std::string_view order : tried) {
        International other = reading;
        const auto reorder = [&](bool lost, std::string& picture, DateTimeRestrictType format) {
            if (!lost) return;
            const std::optional<std::string> reordered = inOrder(picture, order);
            if (reordered && readsBackItsDates(*reordered, format)) picture = *reordered;
        };
        reorder(shortLost, other._IntlShortDate, DateTimeRestrictType::internationalShort);
        reorder(longLost, other._IntlLongDate, DateTimeRestrictType::internationalLong);
        orders.push_back(std::move(other));
        if (orders.size() == 1) orders.push_back(reading);
    }
    return orders;
}

void addReading(RecordedNotation& notation, International reading) {
    settleNumberCharacters(reading);
    const auto same = [&](const International& each) {
        return valueSettingEntries(each) == valueSettingEntries(reading);
    };
    if (std::ranges::none_of(notation.readings, same)) notation.readings.push_back(std::move(reading));
}

}  // namespace

const International& international() {
    return current;
}

void getInternationalValues() {
    const International defaults;
    const auto section = platform::Settings::system("intl");
    const auto readNumber = [&](std::string_view key, int International::*member) {
        current.*member = section.number(key, defaults.*member);
    };
    const auto readText = [&](std::string_view key, std::string International::*member) {
        std::string value = section.text(key, defaults.*member);
        // A character beyond the code page would count as the first of its bytes, and show as a letter in numbers.
        if (member == &International::_IntlDecimal || member == &International::_IntlThousand)
            value = platform::nearestInCodePage(platform::unpackUtf8(value)).value_or("");
        if (!value.empty()) current.*member = std::move(value);
    };
    forEachKey(valueNumberKeys, readNumber);
    forEachKey(otherNumberKeys, readNumber);
    forEachKey(valueTextKeys, readText);
    forEachKey(otherTextKeys, readText);
    settleNumberCharacters(current);
}

std::vector<std::string> valueSettingEntries(const International& settings) {
    std::vector<std::string> entries;
    for (size_t key = 0; key < valueKeyCount; ++key)
        entries.push_back(std::string(keyName(key)) + "=" + entryText(settings, key));
    return entries;
}

std::optional<International> valueSettingsFrom(const std::vector<std::string>& entries) {
    RecordedNotation notation = notationFrom({entries}, International());
    if (notation.doubtful) return std::nullopt;
    return std::move(notation.readings.front());
}

RecordedNotation notationFrom(const std::vector<std::vector<std::string>>& records, const International& users) {
    RecordedNotation notation;
    const std::vector<RecordedEntries> split = splitRecords(records);
    // For each key, the different sound entries that the records give, in their order.
    std::array<std::vector<std::string>, valueKeyCount> sound;
    std::array<bool, valueKeyCount> given{};
    for (size_t key = 0; key < valueKeyCount; ++key) {
        for (const RecordedEntries& record : split) {
            if (!record[key]) continue;
            given[key] = true;
            if (!soundEntry(key, *record[key])) {
                notation.doubtful = true;
            } else if (std::ranges::find(sound[key], *record[key]) == sound[key].end()) {
                sound[key].push_back(*record[key]);
            }
        }
        notation.doubtful = notation.doubtful || sound[key].size() > 1;
    }
    const International defaults;
    const auto lost = [&](std::string_view name) {
        const size_t key = *keyNamed(name);
        return given[key] && sound[key].empty();
    };
    const bool shortDateLost = lost("sShortDate");
    const bool longDateLost = lost("sLongDate");
    // Without either character nothing tells which of the two a value's comma or point was.
    const bool numberCharactersLost = lost("sDecimal") && lost("sThousand");
    const auto givenText = [&](std::string_view name) {
        const size_t key = *keyNamed(name);
        const auto recorded =
            std::ranges::find_if(split, [&](const RecordedEntries& each) { return each[key].has_value(); });
        return recorded == split.end() ? std::string() : *(*recorded)[key];
    };
    const std::string recordedPicture = givenText(shortDateLost ? "sShortDate" : "sLongDate");
    for (const RecordedEntries& record : split) {
        International reading;
        for (size_t key = 0; key < valueKeyCount; ++key) {
            if (record[key] && soundEntry(key, *record[key])) {
                setEntry(reading, key, *record[key]);
            } else if (!sound[key].empty()) {
                setEntry(reading, key, sound[key].front());
            } else if (given[key]) {
                const std::string own = entryText(users, key);
                setEntry(reading, key, soundEntry(key, own) ? own : entryText(defaults, key));
            }
        }
        for (International& each : inEveryDateOrder(reading, shortDateLost, longDateLost, recordedPicture)) {
            if (each._IntlDecimal != each._IntlThousand && !numberCharactersLost) {
                addReading(notation, std::move(each));
                continue;
            }
            // Values tell which of the two the character was, where they can.
            notation.doubtful = true;
            International asThousands = each;
            if (each._IntlDecimal == each._IntlThousand) {
                each._IntlThousand = otherNumberCharacter(each._IntlDecimal);
                asThousands._IntlDecimal = otherNumberCharacter(asThousands._IntlThousand);
            } else {
                std::swap(asThousands._IntlDecimal, asThousands._IntlThousand);
            }
            addReading(notation, std::move(each));
            addReading(notation, std::move(asThousands));
        }
    }
    return notation;
}

RecordedNotation notationOfUnreadableRecord(const International& users) {
    RecordedNotation notation{.doubtful = true};
    const International defaults;
    International reading;
    for (size_t key = 0; key < valueKeyCount; ++key) {
        const std::string own = entryText(users, key);
        setEntry(reading, key, soundEntry(key, own) ? own : entryText(defaults, key));
    }
    for (International& each : inEveryDateOrder(reading, true, true, "")) {
        International swapped = each;
        std::swap(swapped._IntlDecimal, swapped._IntlThousand);
        addReading(notation, std::move(each));
        addReading(notation, std::move(swapped));
    }
    return notation;
}

ValueSettingsScope::ValueSettingsScope(const International* settings) : users(current) {
    if (!settings) return;
    // A copy of a text may fail half-way, and then no destructor puts the user's settings back.
    try {
        forEachKey(valueNumberKeys,
                   [&](std::string_view, int International::*member) { current.*member = settings->*member; });
        forEachKey(valueTextKeys,
                   [&](std::string_view, std::string International::*member) { current.*member = settings->*member; });
    } catch (...) {
        current = std::move(users);
        throw;
    }
    current._NUMBERPERIOD = settings->_NUMBERPERIOD;
    current._NUMBERCOMMA = settings->_NUMBERCOMMA;
}

ValueSettingsScope::~ValueSettingsScope() {
    current = std::move(users);
}

}  // namespace vireo
