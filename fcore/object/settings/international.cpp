#include "fcore/object/settings/international.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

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
        entries.push_back(std::string(key) + "=" + settings.*member);
    });
    return entries;
}

International valueSettingsFrom(const std::vector<std::string>& entries) {
    International settings;
    for (const std::string_view entry : entries) {
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = entry.substr(0, equals);
        const std::string_view value = entry.substr(equals + 1);
        const auto named = [&](const auto& each) { return platform::equalsIgnoringCase(each.first, key); };
        if (const auto* number = std::find_if(std::begin(valueNumberKeys), std::end(valueNumberKeys), named);
            number != std::end(valueNumberKeys)) {
            int read = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
            if (error == std::errc() && end == value.data() + value.size()) settings.*number->second = read;
        } else if (const auto* text = std::find_if(std::begin(valueTextKeys), std::end(valueTextKeys), named);
                   text != std::end(valueTextKeys) && !value.empty()) {
            settings.*text->second = value.substr(0, longestText);
        }
    }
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
