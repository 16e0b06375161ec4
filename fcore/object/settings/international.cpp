#include "fcore/object/settings/international.h"

#include <string_view>
#include <utility>

#include "platform/system/settings.h"

namespace vireo {
namespace {

constexpr std::pair<std::string_view, int International::*> numberKeys[] = {
    {"iMeasure", &International::measurementSystem}, {"iCountry", &International::country},
    {"iTime", &International::use24Clock},           {"iTLZero", &International::timeLeadingZeros},
    {"iCurrency", &International::currencyPosition}, {"iCurrDigits", &International::currencyDigits},
    {"iNegCurr", &International::negativeCurrency},  {"iDigits", &International::digits},
    {"iLZero", &International::useLeadingZero},
};

constexpr std::pair<std::string_view, std::string International::*> textKeys[] = {
    {"sLanguage", &International::language}, {"sList", &International::list},
    {"sTime", &International::time},         {"s1159", &International::am},
    {"s2359", &International::pm},           {"sShortDate", &International::shortDate},
    {"sLongDate", &International::longDate}, {"sCurrency", &International::currency},
    {"sThousand", &International::thousand}, {"sDecimal", &International::decimal},
};

International current;

}  // namespace

const International& international() {
    return current;
}

void getInternationalValues() {
    const International defaults;
    const auto section = platform::Settings::system("intl");
    for (const auto& [key, member] : numberKeys) current.*member = section.number(key, defaults.*member);
    for (const auto& [key, member] : textKeys) {
        std::string value = section.text(key, defaults.*member);
        if (!value.empty()) current.*member = std::move(value);
    }
    // Someone who sets only the decimal comma must not get amounts that read back a thousand times smaller.
    if (current.thousandsCharacter() == current.decimalCharacter()) {
        current.thousand = current.decimalCharacter() == ',' ? '.' : ',';
    }
}

}  // namespace vireo
