#include "fcore/object/settings/international.h"

#include <gmock/gmock.h>

#include "fcore/object/values/date_time_text.h"
#include "fcore/object/values/number_text.h"
#include "tests/support/regional_settings.h"

namespace vireo {
namespace {

using enum NumberRestrictType;

constexpr DateTimeParts fifthOfMarch{.year = 2027, .month = 3, .day = 5};

TEST(ValueSettings, PrintAndReadAsWhereTheyWereRecorded) {
    std::vector<std::string> entries;
    {
        const test::RegionalSettings german(test::RegionalSettings::german());
        entries = valueSettingEntries(international());
    }
    const International recorded = valueSettingsFrom(entries);
    {
        const test::RegionalSettings metric(test::RegionalSettings::Entries{{"iMeasure", "0"}});
        const ValueSettingsScope notation(&recorded);
        EXPECT_EQ(formatNumber(-1234.5, internationalCurrency), "-1.234,50 EUR");
        EXPECT_EQ(asciiToDouble("1.234,5"), 1234.5L);
        EXPECT_EQ(printInternationalDate(fifthOfMarch, DateTimeRestrictType::internationalShort), "05.03.2027");
        EXPECT_EQ(getIntlMeasurementSystem(), 0);
        {
            const ValueSettingsScope unchanged(nullptr);
            EXPECT_EQ(formatNumber(1234.5, internationalDecimal), "1.234,5");
        }
        EXPECT_EQ(formatNumber(1234.5, internationalDecimal), "1.234,5");
    }
    EXPECT_EQ(formatNumber(-1234.5, internationalCurrency), "($1,234.50)");
    EXPECT_EQ(printInternationalDate(fifthOfMarch, DateTimeRestrictType::internationalShort), "3/5/2027");
}

TEST(ValueSettings, FromAFileTakeOnlyWhatReadsWell) {
    const International defaults;
    const struct {
        std::string entry;
        std::string International::*text;
        std::string expected;
    } texts[] = {
        {"sdecimal=,", &International::_IntlDecimal, ","},
        {"sThousand=", &International::_IntlThousand, ","},
        {"sCurrency", &International::_IntlCurrency, "$"},
        {"sList=;", &International::_IntlList, defaults._IntlList},
        {"sLongDate=" + std::string(300, 'd'), &International::_IntlLongDate, std::string(255, 'd')},
        {"s1159=vorm.", &International::_IntlAM, "vorm."},
    };
    for (const auto& [entry, member, expected] : texts)
        EXPECT_EQ(valueSettingsFrom({entry}).*member, expected) << entry;

    EXPECT_EQ(valueSettingsFrom({"iNegCurr=8"})._IntlNegCurr, 8);
    EXPECT_EQ(valueSettingsFrom({"iCurrDigits=3x"})._IntlCurrDigits, defaults._IntlCurrDigits);
    EXPECT_EQ(valueSettingsFrom({"iMeasure=0"})._IntlMeasurementSystem, defaults._IntlMeasurementSystem);

    // The decimal character wins, and thousands are grouped by another.
    const International comma = valueSettingsFrom({"sDecimal=,"});
    EXPECT_EQ(comma._NUMBERPERIOD, ',');
    EXPECT_EQ(comma._NUMBERCOMMA, '.');
}

}  // namespace
}  // namespace vireo
