/*
 * Checks how numbers are read from text, written as text and compared with text, using tables of
 * inputs and exact results. asciiToDouble returns no value for input it refuses, which is distinct
 * from returning zero. The formatted results depend on the regional settings in force, so outside
 * the German test they assume dollars, a decimal point and comma grouping.
 */
#include "fcore/object/values/number.h"

#include <gtest/gtest.h>

#include "fcore/text/rich/multi_paragraph.h"
#include "tests/support/regional_settings.h"

namespace vireo {
namespace {

using enum NumberRestrictType;

TEST(Numbers, AreReadForgivingly) {
    const std::pair<const char*, long double> numbers[] = {
        {"  $12", 12},
        {"12 $", 12},
        {"(1,234.50)", -1234.5L},
        {"12-", -12},
        {"1,2,3)", 123},
        {"1.5e2", 150},
        {"1 3/4", 1.75},
        {"3/5", 0.6L},
        {"12 5", 12},
        {"-", 0},
        {"0.123456789012345678", 0.123456789012345678L},
    };
    for (const auto& [text, value] : numbers) EXPECT_EQ(asciiToDouble(text), value) << text;
    // One space ends the number, so "12 5" above reads as 12, but the two spaces in "1  2" are
    // refused. Zero divisors and 1e99999 give no value either, rather than an infinity.
    for (const char* text : {"e5", "/2", "1.2.3", "1  2", "1+2", "abc", "1/0", "0/0", "1e99999", "inf"}) {
        EXPECT_EQ(asciiToDouble(text), std::nullopt) << text;
    }
}

TEST(Numbers, AreShownCutButNeverShortOfCents) {
    // Currency and integer formats cut digits instead of rounding: 1.999 gives $1.99 and -2.7
    // gives -2. The cut must still forgive binary error, as 100.10 - 100 is slightly below 0.10 in
    // a double.
    const std::tuple<long double, NumberRestrictType, int, const char*> cases[] = {
        {-1234567.5L, internationalDecimal, 2, "-1,234,567.5"},
        {123456789012.34L, internationalDecimal, 2, "123,456,789,012.34"},
        {0.00000012L, internationalDecimal, 2, "0.00000012"},
        {-2500.5L, internationalCurrency, 2, "($2,500.50)"},
        {1.999L, internationalCurrency, 2, "$1.99"},
        {100.10 - 100, dollar, 2, "$0.10"},
        {-1e-15L, dollar, 2, "$0.00"},
        {123456789.99L, dollar, 2, "$123,456,789.99"},
        {1e15L + 0.25L, dollar, 2, "$1,000,000,000,000,000.25"},
        {3.14159L, decimal, 2, "3.14"},
        {3, decimal, 0, "3."},
        {1.123456789012L, decimal, 12, "1.123456789012"},
        {1234567.89L, scientific, 2, "1.234568e+06"},
        {-2.7L, integer, 2, "-2"},
        {12345678901234.0L, integer, 2, "12345678901234"},
    };
    for (const auto& [value, format, decimals, text] : cases) EXPECT_EQ(formatNumber(value, format, decimals), text);
    EXPECT_EQ(generalNumberText(1e6), "1e+06");
    // The float nearest 19.99 is about 19.9899998, so widening it bit for bit would fail here.
    EXPECT_EQ(makeRef<Number>(19.99F)->value(), 19.99L);
}

TEST(Numbers, FollowTheInternationalSettings) {
    const test::RegionalSettings german(test::RegionalSettings::german());
    EXPECT_EQ(asciiToDouble("1.234,5"), 1234.5L);
    EXPECT_EQ(formatNumber(-1234.5, internationalCurrency), "-1.234,50 EUR");
    EXPECT_EQ(makeRef<Number>(3.14)->printString(), "3,14");
    EXPECT_EQ(generalNumberText(3.14L), "3.14");
}

TEST(Numbers, CompareWithTextThatHoldsOne) {
    const auto twelve = makeRef<Number>(12);
    EXPECT_TRUE(twelve->Equal(*makeRef<MultiParagraph>("12.0")));
    // As text "12" sorts after "100", so this holds only when the values are compared.
    EXPECT_TRUE(twelve->Less(*makeRef<MultiParagraph>("100")));
    EXPECT_FALSE(twelve->Equal(*makeRef<MultiParagraph>("12\n")));
    EXPECT_FALSE(twelve->Greater(*makeRef<MultiParagraph>("few")));
}

}  // namespace
}  // namespace vireo
