#include "script/compiler/session/errors.h"
#include "script/compiler/strings/like.h"
#include "script/runtime/value/conversion.h"
#include "script/runtime/value/number_parser.h"
#include "tests/script/script_fixture.h"

namespace {

using Values = test::ScriptTest;
using vss::Cell;
using vss::ValType;

TEST_F(Values, NumbersRoundHalfToEvenAndKeepToTheirRanges) {
    expectValues({
        {"CINT(2.5); CINT(3.5); CINT(-2.5); CINT(2.5000001)", "2  4 -2  3"},
        {"CINT(32767.6)", "Overflow"},
        {"CLNG(2147483647.4)", "2147483647"},
        {"CLNG(2147483647.5)", "Overflow"},
        {"CLNG(2147483647.9@); CLNG(-1.9@)", "2147483647 -1"},
        {"CCUR(.12345); CCUR(-.12345); CCUR(1.00005); CCUR(1234567)", ".1235 -.1235  1.0001  1234567"},
        {"CCUR(1E15)", "Overflow"},
        {"CSNG(1E39)", "Overflow"},
        {"CINT(NULL)", "Invalid use of null"},
        {"CDAT(NULL)", "#NULL#"},
        {"CDAT(3E6)", "Type mismatch"},
    });
}

TEST(NumberText, IsFixedUntilItNeedsMoreDigitsThanTheTypeHas) {
    const std::pair<Cell, const char*> cases[] = {
        {Cell::ofSingle(1234567), "1234567"},
        {Cell::ofSingle(12345678), "1,234568E+07"},
        {Cell::ofSingle(1e-7f), ",0000001"},
        {Cell::ofSingle(1e-9f), "1E-09"},
        {Cell::ofDouble(-0.001), "-,001"},
        {Cell::ofDouble(1e14), "100000000000000"},
        {Cell::ofDouble(1e300), "1E+300"},
        {Cell::ofDouble(0.1 + 0.2), ",3"},
        {Cell::ofCurrency(125000), "12,5"},
        {Cell::ofCurrency(-5), "-,0005"},
        {Cell::ofCurrency(INT64_MIN), "-922337203685477,5808"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(vss::numberText(number, ','), text);
}

TEST(NumberParser, ReadsWhatAUserTypes) {
    const std::tuple<const char*, ValType, const char*> cases[] = {
        {"&HFFFF", ValType::empty, "2:-1"},
        {"&h10000 ", ValType::empty, "3:65536"},
        {"&H1G", ValType::empty, "-2"},
        {"&", ValType::empty, "-2"},
        {"&H100000000", ValType::empty, "-3"},
        {" 1,234.5", ValType::empty, "5:1234.5"},
        {"12%", ValType::empty, "5:.12"},
        {"-2.5d1", ValType::integer, "2:-25"},
        {"1E", ValType::empty, "-2"},
        {"", ValType::empty, "-2"},
        {"1E999", ValType::empty, "-3"},
        {"40000", ValType::integer, "-3"},
        {"922337203685477.5807", ValType::currency, "6:922337203685477.5807"},
        {"1.00001", ValType::currency, "-2"},
    };
    for (const auto& [text, type, expected] : cases) {
        Cell cell{};
        const vss::ParseStatus status = vss::NumParse(text, cell, type, vss::NumberPunctuation{'.', ','});
        EXPECT_EQ(status == vss::ParseStatus::ok ? std::to_string(int(cell.type())) + ':' + vss::numberText(cell, '.')
                                                 : std::to_string(int(status)),
                  expected)
            << text;
    }
}

TEST(Like, MatchesListsAndStarsWithoutTakingForever) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "a*", true},          {"abc", "a*d", false}, {"", "*[]", true},   {"a", "[!a]", false},
        {"a", "[!]", true},           {"b", "[a-c]", true},  {"-", "[a-]", true}, {"a5", "?#", true},
        {"ab", "a", false},           {"", "?", false},      {"a", "a**", true},  {"A", "a", false},
        {"abcabd", "*ab[d-f]", true},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(vss::StrLike(text, pattern, false), matches) << pattern;
    EXPECT_TRUE(vss::StrLike("ABC", "a?[b-d]", true));
    EXPECT_FALSE(vss::StrLike(std::string(200, 'a'), test::repeated("*a", 50) + "b", false));
    EXPECT_THROW(vss::StrLike("x", "[c-a]", false), vss::Exception);
    EXPECT_THROW(vss::StrLike("x", "[ab", false), vss::Exception);
}

/// Numbers of known types have steps of their own, which differ again by where the variable lives.
TEST_F(Values, EveryKindOfVariableGivesTheSameAnswersAndErrors) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"INTEGER", "A = 32767: B = 1: A = A + B", "error 6\n"},
        {"INTEGER", "A = -32768: B = -1: PRINT A MOD B: A = A \\ B", " 0 \nerror 6\n"},
        {"LONG", "A = -2147483647 - 1: B = -1: PRINT A MOD B: A = A \\ B", " 0 \nerror 6\n"},
        {"LONG", "A = -7: B = 2: PRINT A \\ B; A MOD B; 1 - A * B; A / B", "-3 -1  15 -3.5 \n"},
        {"LONG", "A = 5: B = 0: A = A MOD B", "error 11\n"},
        {"LONG", "A = 40000: n% = A", "error 6\n"},
        {"LONG", "A = 1: B = 2: IF A >= B THEN PRINT 1 ELSE IF A THEN B = A: A = 3: PRINT A; B", " 3  1 \n"},
        {"DOUBLE", "A = 1E308: B = 10: A = A * B", "error 6\n"},
        {"DOUBLE", "A = 1: B = 0: A = A / B", "error 11\n"},
    };
    const auto renamed = [](std::string text, const std::string& a, const std::string& b) {
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool alone = (i == 0 || text[i - 1] == ' ') && !std::isalpha(text[i + 1]);
            result += alone && text[i] == 'A' ? a : alone && text[i] == 'B' ? b : std::string(1, text[i]);
        }
        return result;
    };
    for (const auto& [typeName, statements, expected] : cases) {
        const std::string as = std::string(" AS ") + typeName;
        for (const auto& [a, b] :
             {std::pair{"local1", "local2"}, {"global1", "global2"}, {"byRef", "byValue"}, {"row(1)", "row(2)"}})
            EXPECT_EQ(run("DIM global1" + as + ", global2" + as + ", given" + as + "\n" + "SUB Work(byRef" + as +
                          ", BYVAL byValue" + as + ")\n" + "DIM local1" + as + ", local2" + as + ", row(2)" + as +
                          "\n" + renamed(statements, a, b) + "\nEND SUB\nSUB Main: Work given, 0: END SUB"),
                      expected)
                << statements << " with " << a;
    }
}

}  // namespace
