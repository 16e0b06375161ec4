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
    const International recorded = valueSettingsFrom(entries).value();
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
    const std::string commaDecimal = "sThousand=.";
    const struct {
        std::vector<std::string> entries;
        std::string International::*text;
        std::string expected;
    } texts[] = {
        {{"sdecimal=,", commaDecimal}, &International::_IntlDecimal, ","},
        {{"sList=;"}, &International::_IntlList, defaults._IntlList},
        {{"sLongDate=d.M.yyyy" + std::string(300, ' ')},
         &International::_IntlLongDate,
         "d.M.yyyy" + std::string(247, ' ')},
        {{"s1159=vorm."}, &International::_IntlAM, "vorm."},
    };
    for (const auto& [entries, member, expected] : texts)
        EXPECT_EQ(valueSettingsFrom(entries).value().*member, expected) << entries.front();

    EXPECT_EQ(valueSettingsFrom({"iNegCurr=8"})->_IntlNegCurr, 8);
    EXPECT_EQ(valueSettingsFrom({"iMeasure=0"})->_IntlMeasurementSystem, defaults._IntlMeasurementSystem);

    const std::optional<International> comma = valueSettingsFrom({"sDecimal=,", commaDecimal});
    EXPECT_EQ(comma->_NUMBERPERIOD, ',');
    EXPECT_EQ(comma->_NUMBERCOMMA, '.');
}

TEST(ValueSettings, FromAFileAreNoneWhenTheyCouldNotHoldTheValues) {
    const std::vector<std::string> damaged[] = {
        {"sDecimal="},
        {"sThousand"},
        {"sDecimal=,"},
        {"sDecimal=5"},
        {"sThousand=a"},
        {"sDecimal=/"},
        {"sDecimal=.,"},
        {"sCurrency="},
        {"sShortDate=M/yyyy"},
        {"sLongDate=dddd, MMMM yyyy"},
        {"sShortDate=d.M.yyy"},
        {"sShortDate=d'1'M'1'yy"},
        {"iCurrDigits=3x"},
        {"iCurrency=-1"},
        {"iNegCurr=11"},
        {"iLZero=2"},
        {"iNegCurr=8", "INEGCURR=0"},
    };
    for (const std::vector<std::string>& entries : damaged) EXPECT_FALSE(valueSettingsFrom(entries)) << entries.back();

    // Whoever records the settings in force records them so that they read back.
    const test::RegionalSettings sameCharacters(test::RegionalSettings::Entries{{"sDecimal", ","}});
    EXPECT_TRUE(valueSettingsFrom(valueSettingEntries(international())));
}

}  // namespace
}  // namespace vireo
