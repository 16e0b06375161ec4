#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vss {

/// A setting of the locale. Hosts name it by the bit 1 << setting; the platform service by its number.
enum class LocaleSetting : uint16_t {
    iTLZero,
    iTime,
    iCurrency,
    iCurrDigits,
    iNegCurr,
    iDigits,
    iLZero,
    sDecimal,
    sThousand,
    sDate,
    sTime,
    s1159,
    s2359,
    sCurrency,
    sShortDate,
    sLongDate,
};

/// The international settings of one session.
class Locale {
public:
    static constexpr int settingCount = 16;
    static constexpr bool isNumber(LocaleSetting setting) { return setting < LocaleSetting::sDecimal; }

    /// Takes every setting that the host has not given from the user's settings.
    void DateLocaleInit();
    void DateLocaleSet(LocaleSetting setting, int16_t number);
    /// The text is cut to the length that the setting allows.
    void DateLocaleSet(LocaleSetting setting, std::string_view text);

    int16_t number(LocaleSetting setting) const { return numbers.at(static_cast<size_t>(setting)); }
    const std::string& text(LocaleSetting setting) const { return texts.at(static_cast<size_t>(setting)); }

    char decimal() const { return text(LocaleSetting::sDecimal)[0]; }
    char thousands() const { return text(LocaleSetting::sThousand)[0]; }
    char dateSeparator() const { return text(LocaleSetting::sDate)[0]; }
    char timeSeparator() const { return text(LocaleSetting::sTime)[0]; }

private:
    std::array<int16_t, settingCount> numbers{};
    std::array<std::string, settingCount> texts = {"",  "",  "",  "", "", "",  "",       ".",
                                                   ",", "/", ":", "", "", "$", "M/d/yy", "dddd, MMMM dd, yyyy"};
    uint16_t given = 0;
};

/// The words are the same in every locale. The short name of a day or month is its first three letters.
namespace words {

inline constexpr std::array<std::string_view, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 12> months = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
inline constexpr size_t shortNameLength = 3;
inline constexpr std::string_view morning = "AM";
inline constexpr std::string_view afternoon = "PM";
inline constexpr std::string_view null = "#NULL#";

}  // namespace words
}  // namespace vss
