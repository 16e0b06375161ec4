// A filled form stores the text that a restriction prints, so that text must parse back to the same value.

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "tests/support/regional_settings.h"

namespace vireo {
namespace {

using test::RegionalSettings;

// Runs each test once per entry of `regions`, with that region's settings in force.
class RoundTrip : public testing::TestWithParam<RegionalSettings::Entries> {
protected:
    // Both ends are included: `upTo(1)` gives 0 or 1.
    int upTo(int limit) { return std::uniform_int_distribution(0, limit)(random); }

    // Prints the value and parses the text again with the same restriction. A refused text throws,
    // since a gtest `ASSERT` cannot be used in a function that returns a value; the exception
    // fails the test and carries the text and the message.
    template <class Kind>
    static Ref<Kind> reparsed(const Restriction& restriction, const Ref<Kind>& value,
                              TextSource source = TextSource::stored) {
        const auto text = Restriction::print(&restriction, value.get());
        const Verdict verdict = restriction.parse(*text, source);
        if (!verdict.ok()) throw std::runtime_error(text->plainText() + ": " + verdict.message);
        return as<Kind>(verdict.value.get());
    }

    // Kept as a member so that the region stays in force for the whole test, through printing and
    // parsing alike.
    RegionalSettings settings{GetParam()};
    // The fixed seed makes a failing draw come up again on the next run with the same standard
    // library.
    std::mt19937 random{1};
};

TEST_P(RoundTrip, Numbers) {
    std::vector<int64_t> amountsInCents = {0, 1, -1, 99, 100'000, -123'456'789, 999'999'999'999'999};
    // The inner draw picks a power of two up to 2^29 as the bound of the second factor, so small
    // and large amounts both turn up. The product stays within 1,000,000 * 536,870,912, about
    // 5.4e14 cents, which is below the fifteen digits of the largest fixed amount. The `LL` makes
    // the multiplication 64 bits wide.
    for (int i = 0; i < 300; ++i) amountsInCents.push_back((upTo(2'000'000) - 1'000'000LL) * upTo(1 << upTo(29)));

    using enum NumberRestrictType;
    for (const int64_t cents : amountsInCents) {
        const auto amount = makeRef<Number>(cents / 100.0L);
        for (const auto format : {internationalDecimal, internationalCurrency, decimal, dollar}) {
            // Equality is exact: reading the printed decimals must give the same `long double` as
            // dividing the cents by 100.
            ASSERT_EQ(reparsed(NumberRestrict(format), amount)->value(), amount->value());
        }
        // An integer restriction refuses fractions, so the count of cents itself serves as the
        // whole number.
        ASSERT_EQ(reparsed(NumberRestrict(integer), makeRef<Number>(cents))->value(), cents);
        // Scientific text holds fewer digits, so an error of one millionth of the amount is
        // allowed: about 1.23 for -1,234,567.89. For zero the bound is zero and the match must be
        // exact.
        ASSERT_LE(std::fabs(reparsed(NumberRestrict(scientific), amount)->value() - amount->value()),
                  std::fabs(amount->value()) / 1e6);
        // Without a restriction, the plain printed form must also be recognized as a number in
        // each region, and not be left as text.
        ASSERT_TRUE(Value::Eql(parseGeneralValue(*Value::print(amount.get())).get(), amount.get())) << cents;
    }
}

TEST_P(RoundTrip, DatesAndTimes) {
    // 1/11 and 11/1 consist of the same digits, which tests the form without separators. 0:15 and
    // 12:15 are the two times that a 12-hour clock shows with the hour 12.
    std::vector<DateTimeParts> moments = {{1994, 1, 11, 0, 15}, {1994, 11, 1, 12, 15}, {2000, 2, 29, 23, 59, 59}};
    // A year printed with two digits must lead back to the same century, so years on both sides of
    // likely turning points are tried. The year 94 must not come back as 1994.
    for (const int year : {94, 1900, 1920, 1949, 1950, 2005, 2019, 2020, 2049, 2050, 9999})
        moments.push_back({year, 12, 31});
    for (int i = 0; i < 100; ++i)
        moments.push_back(dateOfDayNumber(upTo(80'000)).at({0, 0, 0, upTo(23), upTo(59), upTo(59)}));

    for (uint8_t setting = 0; setting <= static_cast<uint8_t>(DateTimeRestrictType::time24); ++setting) {
        const DateTimeRestrictType format{setting};
        // Taken by value, since each format cuts the moment down to what it can show before the
        // comparison.
        for (DateTimeParts moment : moments) {
            // A part that the format does not print cannot come back, so it is cleared first: the
            // date for pure times, the time for pure dates, and the seconds wherever there is a
            // date. A month with a year reads back as the first of that month.
            if (!formatHasDate(format)) moment = DateTimeParts().at(moment);
            if (!formatHasTime(format)) moment = moment.at({});
            if (formatHasDate(format)) moment.second = 0;
            if (format == DateTimeRestrictType::monthYear) moment.day = 1;
            const auto value = makeRef<DateTimeValue>(moment);
            for (const auto separator : {DateSeparator::none, DateSeparator::dash, DateSeparator::slash}) {
                // The two sources place two-digit years differently, so the printed text must be
                // unambiguous under both.
                for (const auto source : {TextSource::stored, TextSource::typed}) {
                    ASSERT_EQ(reparsed(DateTimeRestrict(format, separator), value, source)->parts, moment)
                        << formatDateTime(moment, format, separator);
                }
            }
        }
    }
}

TEST_P(RoundTrip, Intervals) {
    // Parsing may carry units over, so days to seconds are compared as one total: 40 hours and 1
    // day 16 hours both give 144,000 seconds. Years and months stay apart because they have no
    // fixed number of days.
    const auto length = [](const DateTimeParts& parts) {
        return std::tuple(parts.year, parts.month,
                          ((parts.day * 24 + parts.hour) * 60 + parts.minute) * 60 + parts.second);
    };
    // The last interval takes days and hours to 63 and minutes and seconds to 127, the same
    // ceilings as the random ones below.
    std::vector<DateTimeParts> intervals = {{0, 0, 0, 0, 0, 1}, {0, 0, 0, 40}, {65535, 31, 63, 63, 127, 127}};
    // The factor `upTo(1)` leaves out the days about half of the time, so texts with and without
    // them are both tried.
    for (int i = 0; i < 200; ++i)
        intervals.push_back({upTo(1), upTo(1), upTo(1) * upTo(63), upTo(63), upTo(127), upTo(127)});
    for (const DateTimeParts& interval : intervals) {
        for (const auto format : {TimeIntervalRestrictType::words, TimeIntervalRestrictType::numeric}) {
            ASSERT_EQ(length(reparsed(TimeIntervalRestrict(format), makeRef<TimeIntervalValue>(interval))->parts),
                      length(interval));
        }
    }
}

// Keys left out keep their defaults. The last region therefore makes the decimal character a comma
// while the default thousands character is a comma too, and numbers must still read back. The
// third has a short date without separators and a long one with a quoted word.
const RegionalSettings::Entries regions[] = {
    {},
    RegionalSettings::german(),
    {{"sDecimal", ","},
     {"sThousand", " "},
     {"sCurrency", "kr."},
     {"iCurrency", "2"},
     {"iNegCurr", "2"},
     {"sShortDate", "yyMMdd"},
     {"sLongDate", "'den' d MMMM yyyy"}},
    {{"sDecimal", ","},
     {"iCurrency", "1"},
     {"iNegCurr", "4"},
     {"sShortDate", "dd-MMM-yy"},
     {"sLongDate", "ddd d/M/yyyy"}},
};

// Names are matched to `regions` by position, so a new region needs its name at the same place;
// without one the index would run past the array. gtest accepts only letters, digits and
// underscores here, and each name must be unique.
std::string regionName(const testing::TestParamInfo<RegionalSettings::Entries>& info) {
    return std::array{"UnitedStates", "German", "Nordic", "Unusual"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Region, RoundTrip, testing::ValuesIn(regions), regionName);

}  // namespace
}  // namespace vireo
