/*
 * Fills and changes a session's locale settings, which come from the host, from the user's
 * settings on the platform or from the defaults in the class. The bits in given mark the settings
 * that are settled, so a host's choice made before DateLocaleInit is kept.
 */
#include "script/runtime/dates/locale.h"

#include "script/services/platform_service.h"

namespace vss {
namespace {

uint16_t bitOf(LocaleSetting setting) {
    return static_cast<uint16_t>(1U << static_cast<unsigned>(setting));
}

// Relies on the order of the enumerators: separators get 1 character, s1159 to sCurrency 15, and
// the two date pictures 31.
size_t longestText(LocaleSetting setting) {
    if (setting <= LocaleSetting::sTime) return 1;
    return setting <= LocaleSetting::sCurrency ? 15 : 31;
}

}  // namespace

void Locale::DateLocaleInit() {
    for (int16_t index = 0; index < settingCount; ++index) {
        const auto setting = static_cast<LocaleSetting>(index);
        if (given & bitOf(setting)) continue;
        // Marked before the call, so a setting that the platform does not supply keeps its default
        // and is not asked for again.
        given |= bitOf(setting);

        intptr_t value = 0;
        char buffer[profileBufferSize];
        if (!_VASPFGETPROFILE(nullptr, index, &value, buffer)) continue;
        if (isNumber(setting)) {
            DateLocaleSet(setting, static_cast<int16_t>(value));
        } else {
            DateLocaleSet(setting, buffer);
        }
    }
}

void Locale::DateLocaleSet(LocaleSetting setting, int16_t number) {
    numbers.at(static_cast<size_t>(setting)) = number;
    given |= bitOf(setting);
}

void Locale::DateLocaleSet(LocaleSetting setting, std::string_view text) {
    texts.at(static_cast<size_t>(setting)) = text.substr(0, longestText(setting));
    given |= bitOf(setting);
}

}  // namespace vss
