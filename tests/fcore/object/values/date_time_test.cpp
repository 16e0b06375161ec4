/*
 * Checks reading, printing, counting and storing of dates, times and intervals. The fixture
 * freezes the clock, because "today", "now", a missing year and the century of a typed two-digit
 * year depend on it.
 */
#include <gtest/gtest.h>

#include "fcore/object/values/date_time_value.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/system/clock.h"
#include "tests/fcore/object/stored.h"

namespace vireo {
namespace {

using enum DateTimeRestrictType;

class Dates : public test::Stored {
protected:
    // The frozen time is global, so the destructor must release it or later tests would run with
    // it.
    Dates() { platform::freezeLocalTime(platform::LocalTime{2026, 12, 26, 9, 30, 15}); }
    ~Dates() override { platform::freezeLocalTime(std::nullopt); }

    static constexpr DateTimeParts afternoon{1994, 3, 5, 14, 7, 9};
};

TEST_F(Dates, AreReadInManySpellings) {
    constexpr DateTimeParts march5{1994, 3, 5};
    // Digits alone are split by their number: "30594" lacks only the leading zero of the month,
    // while seven digits fit no form. A leading four-digit year or a month's name overrides the
    // order of the format. The two huge numbers guard against 16-bit wraparound: 67530 - 65536 is
    // 1994 and 65537 - 65536 is 1, so both would otherwise pass as valid input.
    const std::tuple<const char*, DateTimeRestrictType, std::optional<DateTimeParts>> cases[] = {
        {"030594", monthDayYear, march5},
        {"30594", monthDayYear, march5},
        {"03051994", monthDayYear, march5},
        {" 3 - 5 - 1994", monthDayYear, march5},
        {"050394", dayMonthYear, march5},
        {"19940305", yearMonthDay, march5},
        {"1994-03-05", dayMonthYear, march5},
        {"Saturday, March 5, 1994", monthDayYear, march5},
        {"3/5/94", internationalLong, march5},  // the weekday that leads the picture is no day
        {"5 mar 94", monthDayYear, march5},
        {"0394", monthYear, {{1994, 3, 1}}},
        {"032026", monthYear, {{2026, 3, 1}}},
        {"3/5", monthDayYear, {{getCurrentYear(), 3, 5}}},
        {"Mar 5", namedDate, {{2026, 3, 5}}},
        {"Mar 5 2:30 pm", namedDateTime12, {{2026, 3, 5, 14, 30}}},
        {"Mar 5, 1850", namedDate, {{1850, 3, 5}}},
        {"Today", namedDateTime24, {{2026, 12, 26}}},
        {"2/29/96", monthDayYear, {{1996, 2, 29}}},
        {"2/29/1900", monthDayYear, {}},
        {"1994-02-30", monthDayYear, {}},
        {"3/5/67530", monthDayYear, {}},
        {"0305199", monthDayYear, {}},
        {"", namedDate, {}},
        {"now", time24, {{0, 0, 0, 9, 30, 15}}},
        {"12:15 am", time12, {{0, 0, 0, 0, 15}}},
        {"12 : 15 P.M.", time12, {{0, 0, 0, 12, 15}}},
        {"24:00", time24, {}},
        {"65537:00", time24, {}},
    };
    for (const auto& [text, format, parts] : cases) EXPECT_EQ(parseDateTime(text, format), parts) << text;
}

TEST_F(Dates, ATwoDigitYearDependsOnWhereItComesFrom) {
    // With the clock in 2026, a typed "26" means this year, but in stored text it means 1926. That
    // is why 2026 is printed with four digits below, although this format shows 1994 as "94".
    EXPECT_EQ(parseDateTime("12/26/26", monthDayYear, TextSource::typed)->year, 2026);
    EXPECT_EQ(parseDateTime("12/26/26", monthDayYear, TextSource::stored)->year, 1926);
    EXPECT_EQ(formatDateTime({2026, 12, 26}, monthDayYear, DateSeparator::slash), "12/26/2026");
}

TEST_F(Dates, ArePrintedInEveryFormat) {
    // The position in this array is the number of the format, so the order must follow the
    // enumeration. The first two formats take their separators from the regional settings and
    // ignore the dash.
    const char* const texts[] = {"Saturday, March 05, 1994",
                                 "3/5/94",
                                 "2:07:09 pm",
                                 "Mar 5, 1994  2:07 pm",
                                 "Mar 5, 1994  14:07",
                                 "3-5-94  2:07 pm",
                                 "3-5-94  14:07",
                                 "Mar 5, 1994",
                                 "05-03-94",
                                 "03-05-94",
                                 "94-03-05",
                                 "03-94",
                                 "2:07:09 pm",
                                 "14:07:09",
                                 "3-5-1994"};
    for (uint8_t format = 0; format < std::size(texts); ++format) {
        EXPECT_EQ(formatDateTime(afternoon, DateTimeRestrictType{format}, DateSeparator::dash), texts[format]);
    }
    // Without separators month and day are padded to two digits, which keeps 1/11 apart from 11/1.
    EXPECT_EQ(formatDateTime({1994, 1, 11, 8}, numericDateTime24, DateSeparator::none), "011194  08:00");
}

TEST_F(Dates, IntervalsAreReadInWordsOrNumbers) {
    // Words keep 90 minutes as they are, while "1:90" is carried over to 2:30. "1-2-3" is refused
    // without a time after it, and so is "200 minutes".
    const std::pair<const char*, std::optional<DateTimeParts>> cases[] = {
        {"1 day, 2 hours and 90 minutes", {{0, 0, 1, 2, 90}}},
        {"1:90", {{0, 0, 0, 2, 30}}},
        {"1-2-3 4:05:06", {{1, 2, 3, 4, 5, 6}}},
        {"1-2-3", {}},
        {"200 minutes", {}},
        {"", {}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(parseInterval(text), parts) << text;
    // Words leave out the units that are zero; the numeric form writes them all.
    EXPECT_EQ(formatInterval({1, 2}, TimeIntervalRestrictType::words), "1 year 2 months");
    EXPECT_EQ(formatInterval({1, 2}, TimeIntervalRestrictType::numeric), "1-02-00 00:00");
}

TEST_F(Dates, CountDaysAsScriptsDo) {
    // Despite the name, the count starts near 1900: day 36526 is 1 January 2000. It follows the
    // real calendar, in which 1900 had no 29 February, so day 60 is 28 February.
    EXPECT_EQ(makeRef<DateTimeValue>(afternoon)->numberDaysSinceAD(), 34398);
    EXPECT_EQ(makeRef<DateTimeValue>(60, 0)->parts, (DateTimeParts{1900, 2, 28}));
    // A fraction of a day is rounded to the nearest second: 1e-9 of a day is less than 0.0001
    // seconds, so this gives 18:00 sharp. In the next line the rounding reaches 24:00, which must
    // carry into the following day.
    EXPECT_EQ(makeRef<DateTimeValue>(36526, 0.75 - 1e-9)->parts, (DateTimeParts{2000, 1, 1, 18}));
    EXPECT_EQ(makeRef<DateTimeValue>(36525, 1 - 1e-9)->parts, (DateTimeParts{2000, 1, 1}));
}

TEST_F(Dates, AreStoredPackedAndCompareWithText) {
    const auto value = makeRef<DateTimeValue>(afternoon);
    // The packed bytes are pinned because stored files depend on them; reading them back must
    // restore the seconds too.
    EXPECT_EQ(test::toHex(recordOf(*value)), "0D 00 00 00 00 0C 48 03 84 89 83 53 0C 49 03 82 CA 07");
    EXPECT_EQ(readBack<DateTimeValue>(recordOf(*value))->parts, afternoon);
    // The text is read as a date before comparing. Text that is no date, such as "soon", makes the
    // answer false and raises no error.
    EXPECT_TRUE(value->Greater(*makeRef<MultiParagraph>("2/28/94")));
    EXPECT_FALSE(value->Greater(*makeRef<MultiParagraph>("soon")));
}

}  // namespace
}  // namespace vireo
