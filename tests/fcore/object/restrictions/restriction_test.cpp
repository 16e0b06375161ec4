/*
 * Checks how restrictions turn input into values or messages. Typed text goes through `parse`,
 * values given by a program through `verifyValue`, and both yield a `Verdict` that `shown` reduces
 * to one string, so a table row can expect either a printed value or an error. Text without a
 * restriction goes through `parseGeneralValue`, where the type of the result is what matters. The
 * last test writes restrictions as records, reads them back, copies them and compares the bytes.
 */
#include <gtest/gtest.h>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/restrictions/yes_no_restrict.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "tests/fcore/object/stored.h"

namespace vireo {
namespace {

// The restrictions are members, so each test gets them freshly configured and the tables can point
// at them. The limits set in the constructor are the ones that the expected messages quote.
class Restrictions : public test::Stored {
protected:
    Restrictions() {
        twoDigits.minimum = makeRef<Number>(10);
        twoDigits.maximum = makeRef<Number>(99);
        name.minimumLength = 3;
        name.maximumLength = 5;
    }

    /// What the user sees afterwards: the value, or the message.
    static std::string shown(const Restriction* restriction, const Verdict& verdict) {
        // `verdict.value` is printed through the same restriction that judged the input, so the
        // strings in the tables also depend on its output format: "YES" shows as "On".
        return verdict.ok() ? Restriction::print(restriction, verdict.value.get())->plainText() : verdict.message;
    }

    NumberRestrict twoDigits;
    NumberRestrict money{NumberRestrictType::internationalCurrency};
    StringRestrict name{CaseConversion::capitalize};
    TemplateRestrict code{"&&-##"};
    YesNoRestrict onOff{YesNoFormat::onOff};
    DateTimeRestrict date{DateTimeRestrictType::namedDate, DateSeparator::slash};
    TimeIntervalRestrict interval;
};

TEST_F(Restrictions, CheckWhatIsTyped) {
    // Rows sit on both sides of a limit where they can: 7 and 100 lie outside 10 to 99, "Al" and
    // "Alexis" outside three to five characters. The parentheses in "(2,500.5)" make the amount
    // negative, and printing adds the currency sign and the second decimal. "2/30/94" has the
    // right shape but names a day that does not exist.
    const std::tuple<const Restriction*, const char*, const char*> cases[] = {
        {&twoDigits, "42", "42"},
        {&twoDigits, "7", "Number less than 10"},
        {&twoDigits, "100", "Number greater than 99"},
        {&twoDigits, "12.5", "Number not an Integer"},
        {&twoDigits, "abc", "Input not a Number as Required"},
        {&money, "(2,500.5)", "($2,500.50)"},
        {&name, "aNN", "Ann"},
        {&name, "Al", "String less than 3 required characters"},
        {&name, "Alexis", "String greater than 5 characters"},
        {&code, "ab-12", "AB-12"},
        {&code, "ab12", "Template \x1C&&-##\x1C not matched with value."},
        {&onOff, "YES\nno", "On"},
        {&onOff, "maybe", "Invalid Yes/No Value"},
        {&date, "3/5/94", "Mar 5, 1994"},
        {&date, "2/30/94", "ERROR: not a valid Date/Time"},
        {&interval, "2 hours", "2:00"},
        {&interval, "long", "ERROR: not a valid Time Interval"},
    };
    for (const auto& [restriction, typed, expected] : cases) {
        // `typed` marks the text as coming from the user, which is what lets `name` turn "aNN"
        // into "Ann". A program's "aNN" stays as it is in the next test.
        EXPECT_EQ(shown(restriction, restriction->parse(*makeRef<MultiParagraph>(typed), TextSource::typed)), expected);
        const auto kept = makeRef<MultiParagraph>(typed);
        // Text that is still a `MultiParagraph` must come back from `print` unchanged, even where
        // `parse` has just refused it.
        EXPECT_EQ(Restriction::print(restriction, kept.get()), kept);
    }
}

TEST_F(Restrictions, CheckWhatAProgramGives) {
    // The value's type matters here as well as its content: the number 0 is a valid "Off", while a
    // logical value is no number for `twoDigits`. With a 64-bit mantissa, `42 - 1e-17L` lies a few
    // representable steps below 42 and must still count as the integer 42. A null restriction
    // still judges the type: it accepts a date and refuses an interval.
    const std::tuple<const Restriction*, Ref<Value>, const char*> cases[] = {
        {&twoDigits, makeRef<StringValue>("42"), "42"},
        {&twoDigits, makeRef<Number>(42 - 1e-17L), "42"},
        {&twoDigits, makeRef<LogicalValue>(true), "Input not a Number as Required"},
        {&name, makeRef<StringValue>("aNN"), "aNN"},
        {&name, makeRef<Number>(1234), "Invalid String"},
        {&code, makeRef<StringValue>("AB-12"), "AB-12"},
        {&code, makeRef<MultiParagraph>("AB"), "ERROR: not a valid Template Value"},
        {&onOff, makeRef<LogicalValue>(true), "On"},
        {&onOff, makeRef<Number>(0), "Off"},
        {&date, makeRef<StringValue>("1994-03-05"), "Mar 5, 1994"},
        {nullptr, makeRef<DateTimeValue>(36526, 0), "01-01-00"},
        {nullptr, makeRef<TimeIntervalValue>(), "Incorrect Value Type"},
    };
    for (const auto& [restriction, value, expected] : cases) {
        EXPECT_EQ(shown(restriction, Restriction::verifyValue(restriction, value.get())), expected);
    }
}

TEST_F(Restrictions, WithoutOneOnlyAPlainNumberBecomesANumber) {
    // Accepted forms include accounting parentheses, a sign or currency sign at the end,
    // exponents, fractions and mixed numbers. Fifteen digits with blanks around them are still a
    // number.
    for (const char* text :
         {"0", "-12.5", ".5", "($1,234.50)", "12 $", "5-", "1e+06", "3/5", "1 3/4", " 123456789012345 "}) {
        EXPECT_TRUE(typep(parseGeneralValue(*makeRef<MultiParagraph>(text)).get(), type::number)) << text;
    }
    // These look like numbers but would lose something or mislead as one: "02134" its leading
    // zero, "3/5/94" its meaning as a date, and "1234567890123456" has sixteen digits where
    // fifteen are accepted. "12,34" and "1234,567" are grouped wrongly, and "1/0" has no value.
    for (const char* text : {"", "-", "$", "555-1234", "3/5/94", "02134", "03/05", "1234567890123456", "12,34",
                             "1234,567", "12 5", "(555) 1234", "-5-", "- 5", "1e", "1/0", "1234 Long Road", "1\n2"}) {
        EXPECT_TRUE(typep(parseGeneralValue(*makeRef<MultiParagraph>(text)).get(), type::multiParagraph)) << text;
    }
}

TEST_F(Restrictions, AreStoredAndCopiedWithTheirSettings) {
    NumberRestrict fixed(NumberRestrictType::decimal);
    fixed.allowOverride = true;
    fixed.decimals = 3;
    // The exact bytes are pinned because files hold them. A change made alike to writing and
    // reading would pass the loop below but fail here.
    EXPECT_EQ(
        test::toHex(recordOf(fixed)),
        "5B 00 00 00 00 1D 00 00 00 00 02 01 00 00 18 03 00 00 00 02 00 00 19 03 00 00 00 02 00 00 1A 03 82 03 00");
    // The element type is spelled out because pointers to different restriction classes give a
    // bare braced list no common type to deduce.
    for (const Restriction* kind :
         std::initializer_list<const Restriction*>{&fixed, &twoDigits, &name, &code, &onOff, &date, &interval}) {
        const auto reread = readBack<Restriction>(recordOf(*kind));
        ASSERT_TRUE(reread);
        // Comparing records instead of fields checks writing, reading and `Object::copy` in one
        // step, whatever settings the class has.
        EXPECT_EQ(recordOf(*Object::copy(reread.get())), recordOf(*kind));
    }

    // This record is in the older layout, so it goes through `readOldRecord` and not `readBack`.
    // The expectations below show that its limit, its override flag and its format all survive.
    File old(test::fromHex("1A  00  01 00 00 00 00 00 00 00 C0 FF 3F  80 05"));
    const auto dollars = readOldRecord<NumberRestrict>(old);
    ASSERT_TRUE(dollars);
    EXPECT_EQ(dollars->minimum->value(), 1.5);
    EXPECT_TRUE(dollars->allowOverride);
    EXPECT_EQ(dollars->format(), NumberRestrictType::dollar);
}

}  // namespace
}  // namespace vireo
