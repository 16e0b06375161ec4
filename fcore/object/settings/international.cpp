#include "fcore/object/settings/international.h"

#include <string_view>
#include <utility>

#include "platform/system/settings.h"

namespace vireo {
namespace {

constexpr std::pair<std::string_view, int International::*> numberKeys[] = {
    {"iMeasure", &International::_IntlMeasurementSystem}, {"iCountry", &International::_IntlCountry},
    {"iTime", &International::_IntlUse24Clock},           {"iTLZero", &International::_IntlTimeLeadingZeros},
    {"iCurrency", &International::_IntlCurrencySep},      {"iCurrDigits", &International::_IntlCurrDigits},
    {"iNegCurr", &International::_IntlNegCurr},           {"iDigits", &International::_IntlDigits},
    {"iLZero", &International::_IntlUseLeadingZero},
};

constexpr std::pair<std::string_view, std::string International::*> textKeys[] = {
    {"sLanguage", &International::_IntlLanguage}, {"sList", &International::_IntlList},
    {"sTime", &International::_IntlTime},         {"s1159", &International::_IntlAM},
    {"s2359", &International::_IntlPM},           {"sShortDate", &International::_IntlShortDate},
    {"sLongDate", &International::_IntlLongDate}, {"sCurrency", &International::_IntlCurrency},
    {"sThousand", &International::_IntlThousand}, {"sDecimal", &International::_IntlDecimal},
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
    current._NUMBERPERIOD = current._IntlDecimal.front();
    current._NUMBERCOMMA = current._IntlThousand.front();
    // Someone who sets only the decimal comma must not get amounts that read back a thousand times smaller.
    if (current._NUMBERCOMMA == current._NUMBERPERIOD) current._NUMBERCOMMA = current._NUMBERPERIOD == ',' ? '.' : ',';
}

}  // namespace vireo
