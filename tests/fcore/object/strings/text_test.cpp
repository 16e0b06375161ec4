/*
 * Checks the text helpers: pattern matching, cutting and converting strings, filling in messages,
 * and writing values as SQL literals through `Stream`. Most cases sit at an edge, such as empty
 * text, positions past the end or missing arguments.
 */
#include "fcore/object/strings/text.h"

#include <gmock/gmock.h>

#include "fcore/object/strings/stream.h"
#include "fcore/object/strings/string.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/list_values.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"

namespace vireo {
namespace {

TEST(Text, PatternsMatchWithoutRegardToCase) {
    EXPECT_TRUE(matchPattern("report.txt", "*.TXT"));
    EXPECT_TRUE(matchPattern("abab", "*a?**"));
    EXPECT_TRUE(matchPattern("", "**"));
    EXPECT_FALSE(matchPattern("ab", "a?c"));
    // Nothing in the text matches the final "b", so a matcher that retried each star at every
    // position would take practically forever on 500 characters. The test passes in reasonable
    // time only if the search is bounded.
    EXPECT_FALSE(matchPattern(std::string(500, 'a'), "*a*a*a*a*a*a*a*a*b"));
}

TEST(Text, IsCutAndConverted) {
    // The lines come out last first and trimmed, with the empty one kept. The opposite conversion
    // below keeps the order it is given, so the two do not undo each other.
    EXPECT_THAT(convertLinesToStrings("one\r\n\r\n  two\nthree"), testing::ElementsAre("three", "two", "", "one"));
    EXPECT_EQ(convertStringsToLines({"x", "", "y"}), "x\r\n\r\ny");
    // A letter after a digit also starts a word, hence "2Nd", and accented letters change case
    // too.
    EXPECT_EQ(capitalized("hELLO 2nd \xE9T\xC9"), "Hello 2Nd \xC9t\xE9");
    EXPECT_EQ(subseq("abc", 5, 9), "");
    // Text made only of blanks is left alone, not trimmed to nothing.
    EXPECT_EQ(trimStringEnd("   "), "   ");
    EXPECT_FALSE(stringeql("abc", "ABCD", 0, 0, 4, 4));
    EXPECT_EQ(String("abc").getHashIndex(), 465);
}

TEST(Text, MessagesCannotBeFilledInWrongly) {
    // An argument that itself contains "%s" is inserted as plain text and not filled in again, and
    // "%ld" accepts text. A placeholder without an argument becomes empty, while "%n" and a lone
    // "%" stay.
    EXPECT_EQ(fillIn("%s: %02d%% of %ld", "%s", 7, "all"), "%s: 07% of all");
    EXPECT_EQ(fillIn("%s and %s, 5 %n %", 1), "1 and , 5 %n %");
}

TEST(SqlText, ValuesBecomeLiterals) {
    // Quotes inside a text are doubled, numbers stand bare, and logical values, dates and
    // intervals are quoted.
    const std::pair<Ref<Value>, const char*> cases[] = {
        {nullptr, "NULL"},
        {makeRef<StringValue>("O'Brien"), "'O''Brien'"},
        {makeRef<Number>(1234567.89), "1234567.89"},
        {makeRef<LogicalValue>(true), "'1'"},
        {makeRef<BinaryValue>("\x0A\xFF"), "0x0AFF"},
        {makeRef<DateTimeValue>(DateTimeParts{1994, 3, 5, 14, 7, 9}), "'1994-03-05 14:07:09.000000'"},
        {makeRef<TimeIntervalValue>(DateTimeParts{0, 0, 1, 2}), "'0-0-1 2:00:00'"},
        {makeRef<ListValue>(Values{makeRef<Number>(1), nullptr, makeRef<StringValue>("'")}), "'(1, NULL, '')'"},
    };
    for (const auto& [value, literal] : cases) {
        Stream stream;
        stream.write(value.get(), true, false);
        EXPECT_EQ(stream.getString(), literal);
    }
}

TEST(SqlText, ALongStatementKeepsItsEnd) {
    Stream stream;
    stream.write(std::string(40'000, ' '));
    // The last flag wraps the text in "%", as a LIKE pattern needs.
    stream.write(makeRef<StringValue>("ab").get(), true, true);
    stream.write(makeRef<DateTimeValue>(36526, 0).get(), false, DateTimeValue::sqlTime, false);
    stream.tab(10);
    // The four words run from least to most significant, so {2, 0, 1, 0} prints as 0000 0001 0000
    // 0002.
    stream.write(uddword{{2, 0, 1, 0}}, true);
    EXPECT_EQ(stream.getString().substr(40'000), "'%ab%'00:00:00  '0x0000000100000002'");
}

}  // namespace
}  // namespace vireo
