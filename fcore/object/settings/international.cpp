#include "fcore/object/settings/international.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "fcore/object/values/date_picture.h"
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

/// Someone who sets only the decimal comma must not get amounts that read back a thousand times smaller.
void settleNumberCharacters(International& settings) {
    settings._NUMBERPERIOD = settings._IntlDecimal.empty() ? '.' : settings._IntlDecimal.front();
    settings._NUMBERCOMMA = settings._IntlThousand.empty() ? ',' : settings._IntlThousand.front();
    if (settings._NUMBERCOMMA == settings._NUMBERPERIOD)
        settings._NUMBERCOMMA = settings._NUMBERPERIOD == ',' ? '.' : ',';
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

bool holdsValues(const International& settings) {
    const auto inRange = [&](const Choices& each) {
        return settings.*each.member >= each.lowest && settings.*each.member <= each.highest;
    };
    return separatesNumbers(settings._IntlDecimal) && separatesNumbers(settings._IntlThousand) &&
           settings._IntlDecimal != settings._IntlThousand && holdsDate(settings._IntlShortDate) &&
           holdsDate(settings._IntlLongDate) && std::ranges::all_of(valueChoices, inRange);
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
    forEachKey(valueNumberKeys, [&](std::string_view key, int International::*member) {
        entries.push_back(std::string(key) + "=" + std::to_string(settings.*member));
    });
    forEachKey(valueTextKeys, [&](std::string_view key, std::string International::*member) {
        // The characters in force, where the texts may hold more, or the same one twice.
        const std::string value = member == &International::_IntlDecimal    ? std::string(1, settings._NUMBERPERIOD)
                                  : member == &International::_IntlThousand ? std::string(1, settings._NUMBERCOMMA)
                                                                            : settings.*member;
        entries.push_back(std::string(key) + "=" + value);
    });
    return entries;
}

std::optional<International> valueSettingsFrom(const std::vector<std::string>& entries) {
    International settings;
    std::vector<std::string_view> given;
    for (const std::string_view entry : entries) {
        const size_t equals = entry.find('=');
        const std::string_view key = entry.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : entry.substr(equals + 1);
        const auto named = [&](const auto& each) { return platform::equalsIgnoringCase(each.first, key); };
        const auto firstTime = [&](std::string_view name) {
            if (std::ranges::find(given, name) != given.end()) return false;
            given.push_back(name);
            return true;
        };
        if (const auto* number = std::find_if(std::begin(valueNumberKeys), std::end(valueNumberKeys), named);
            number != std::end(valueNumberKeys)) {
            int read = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
            if (!firstTime(number->first) || error != std::errc() || end != value.data() + value.size())
                return std::nullopt;
            settings.*number->second = read;
        } else if (const auto* text = std::find_if(std::begin(valueTextKeys), std::end(valueTextKeys), named);
                   text != std::end(valueTextKeys)) {
            if (!firstTime(text->first) || (value.empty() && !mayBeEmpty(text->second))) return std::nullopt;
            settings.*text->second = value.substr(0, longestText);
        }
    }
    if (!holdsValues(settings)) return std::nullopt;
    settleNumberCharacters(settings);
    return settings;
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
