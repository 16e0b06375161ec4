#include "tests/script/script_fixture.h"

namespace test {
namespace {

class Format : public ScriptTest {
protected:
    struct Row {
        std::string value;
        std::string format;
        std::string expected;
    };

    void expectTexts(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            EXPECT_EQ(runStatements("PRINT FORMAT$(" + row.value + ", |" + row.format + "|)"), row.expected + '\n')
                << row.value << " as " << row.format;
        }
    }

    void setText(uint16_t setting, const char* text) {
        VSISETPROFILE(session, setting, reinterpret_cast<intptr_t>(text));
    }
};

TEST_F(Format, NumberPictures) {
    expectTexts({
        {"-1234.567", "#,0.00;(#,0.00)", "(1,234.57)"},
        {"-1.5", "0.0", "-1.5"},
        {"0", R"(0;;\n\i\l)", "nil"},
        {"NULL", R"(0;0;0;"none")", "none"},
        {"NULL", "0", ""},
        {".256", "0.0%", "25.6%"},
        {"1.005", "0.00", "1.01"},
        {"999.996", "#,#.##", "1,000."},
        {".5", "#.0#", ".5"},
        {".004", "0.00", "0.00"},
        {".005", ".00", ".01"},
        {"7", "000", "007"},
        {"12345", "0", "12345"},
        {"5551234", "(###) 000-0000", "() 555-1234"},
        {"1234567", "#,0,", "1,235"},
        {"1E20", "#,0", "100,000,000,000,000,000,000"},
        {"5", "**$##0", "$**5"},
        {"12345", "00.0E+00", "12.3E+03"},
        {".00999999", "0.0e-0", "1.0e-2"},
        {"0", "0.0E+00", "0.0E+00"},
        {"\"12\"", "0.0", "12.0"},
        {"1", "0.0,0", "error 5"},
        {"1", "0.0.0", "error 5"},
        {"1", "0E0", "error 5"},
        {"1", "0;0;0;0;0", "error 5"},
        {"\"x\"", "0", "error 13"},
    });
}

TEST_F(Format, DatePictures) {
    const std::string when = "\"2/3/2004 13:05:09\"";
    expectTexts({
        {when, "d dd ddd dddd", "3 03 Tue Tuesday"},
        {when, "m mm mmm MMMM", "2 02 Feb February"},
        {when, "w ww q y yy yyyy", "3 6 1 34 04 2004"},
        {when, "h:m:s hh:nn:ss", "13:5:9 13:05:09"},
        {when, "h am/pm A/P", "1 pm P"},
        {when, R"("day "d\. ampm)", "day 3. PM"},
        {when, "c", "2/3/2004 1:05:09 PM"},
        {"0", "c", "12:00:00 AM"},
        {"NULL", "d", ""},
    });
}

TEST_F(Format, StringPictures) {
    expectTexts({
        {"\"abc\"", ">@@@@", " ABC"},
        {"\"abc\"", "!@@@@", "abc "},
        {"\"AbC\"", "<&&&&", "abc"},
        {"\"Ab\"", "<>", "Ab"},
        {"\"abcd\"", "(@-@)", "ab(c-d)"},
        {"\"abcd\"", "!(@-@)", "(a-b)cd"},
        {"\"\"", "@;\"none\"", "none"},
        {"NULL", "@", ""},
    });
}

TEST_F(Format, NamedFormats) {
    expectTexts({
        {"1234.5", "Standard", "1,234.50"},
        {"1234.5", "fixed", "1234.50"},
        {"1234.5", "Scientific", "1.23E+03"},
        {"-1234.5", "Currency", "($1,234.50)"},
        {".5", "Percent", "50.00%"},
        {"\"1,200\"", "General Number", "1200"},
        {"1", "Yes/No", "Yes"},
        {"0", "on/off", "Off"},
        {"NULL", "True/False", ""},
        {"1.5", "", "1.5"},
        {"35423", "Long Date", "Tuesday, December 24, 1996"},
        {"35423", "Medium Date", "24-Dec-96"},
        {"\"13:05\"", "Medium Time", "01:05 PM"},
        {"\"13:05\"", "Short Time", "13:05"},
    });
}

TEST_F(Format, PicturesFollowTheLocaleButDataFilesDoNot) {
    setText(0x0080, ",");
    setText(0x0100, ".");
    setText(0x0400, ".");
    setText(0x1000, "");
    setText(0x2000, "DM");
    setText(0x8000, "d 'de' MMMM");
    VSISETPROFILE(session, 0x0002, 1);
    VSISETPROFILE(session, 0x0010, 8);
    expectTexts({{"-1234.5", "Currency", "-1.234,50 DM"},
                 {"35423", "Long Date", "24 de December"},
                 {".75", "Long Time", "18.00.00"}});

    EXPECT_EQ(runStatements(R"(
        OPEN "f" FOR OUTPUT AS 1: WRITE #1, 1.5, CDAT(.75), CDAT(0), CDAT(35423): CLOSE
        OPEN "f" FOR INPUT AS 1: INPUT #1, n!, t: PRINT n; t
    )"),
              " 1,5 18.00.00\n");
    EXPECT_EQ(folder.read("f"), "1.5,#18:00:00#,#00:00:00#,#1996-12-24#\r\n");
}

TEST_F(Format, PrintLaysOutZonesTabsAndSpaces) {
    EXPECT_EQ(runStatements(R"(PRINT -5; never; NULL: PRINT "a",: PRINT , "b")"),
              "-5 #NULL#\na" + repeated(" ", 26) + "b\n");
    EXPECT_EQ(runStatements(R"(PRINT "123456789"; TAB(5); "x"; SPC(0); SPC(-1); SPC(2); "y")"),
              "123456789\n    x  y\n");
    EXPECT_EQ(runStatements("PRINT SPC(32767); SPC(32767)"), "error 14\n");
}

TEST_F(Format, EachFileHasItsOwnColumnAndWidth) {
    EXPECT_EQ(runStatements(R"(
        OPEN "narrow" FOR OUTPUT AS 1: OPEN "wide" FOR OUTPUT AS 2: WIDTH #1, 6
        PRINT #1, "abcd";: PRINT "host";: PRINT #2, TAB(3); "x"
        PRINT #1, "efg"; "hij": PRINT #1, TAB(8); "k"; SPC(5); "l"
    )"),
              "host");
    EXPECT_EQ(folder.read("narrow"), "abcd\r\nefghij\r\n k\r\n l\r\n");
    EXPECT_EQ(folder.read("wide"), "  x\r\n");
}

}  // namespace
}  // namespace test
