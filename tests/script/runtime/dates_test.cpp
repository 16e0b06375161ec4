#include "platform/system/settings.h"
#include "script/runtime/dates/calendar.h"
#include "tests/script/script_fixture.h"

namespace test {
namespace {

using Dates = ScriptTest;

TEST(Calendar, SplittingIsTheInverseOfCounting) {
    for (int year = 100; year <= 9999; ++year) {
        for (const vss::CalendarDate date : {vss::CalendarDate{year, 1, 1}, {year, 3, 1}, {year, 12, 31}}) {
            ASSERT_THAT(vss::DateSplit(vss::DateSerial(date).value()), testing::FieldsAre(year, date.month, date.day));
        }
    }
}

TEST_F(Dates, PartsCarryAndSplit) {
    expectValues({
        {R"(DATENUMBER(96, 14, 1); " "; DATENUMBER(2000, 0, 1); " "; DATENUMBER(1999, 3, 0))",
         "2/1/97 12/1/99 2/28/99"},
        {"DATENUMBER(9999, 13, 1)", "Illegal function call"},
        {"YEAR(0); MONTH(0); DAY(0); WEEKDAY(0); DAY(NULL)", "1899  12  30  7 #NULL#"},
        {"CDAT(-1.25)", "12/29/1899 6:00:00 AM"},
        {"DAY(2.999999999); HOUR(2.999999999)", "2  0"},
        {R"(HOUR("1:02:03 PM"); MINUTE(TIMENUMBER(0, 61, 5)); SECOND("1:02:03"))", "13  1  3"},
        {R"(DATEVALUE("1/2/1800 6:00"); " "; TIMEVALUE("1/2/1800 6:00"))", "1/2/1800 6:00:00 AM"},
        {R"(DAY("soon"))", "Type mismatch"},
        {"DAY(3000000)", "Illegal function call"},
    });
}

TEST_F(Dates, TextsAreReadInManyForms) {
    for (const std::string text :
         {"12/24/96 22:30", "Dec 24, 1996 10:30 pm", "24-december-96 10.30.00 P", "22:30 12-24-1996"}) {
        expectValues({{"CDAT(\"" + text + "\")", "12/24/96 10:30:00 PM"}});
    }
    for (const std::string text :
         {"", "5", "10 PM", "00:30 AM", "24:00", "2/29/1900", "13/1/96", "De 24", "1/2/3/4", "1/2 3:04 5/6"}) {
        expectValues({{"ISDATE(\"" + text + "\")", "0"}});
    }
}

TEST_F(Dates, TheHostsSettingsComeBeforeTheUsers) {
    const auto user = platform::Settings::system("intl");
    user.set("sShortDate", "d.M.yyyy");
    user.set("sDate", ".");
    user.set("sDecimal", ";");
    EXPECT_EQ(VSISETPROFILE(session, 0x0080, reinterpret_cast<intptr_t>(",")), VSI_OK);
    expectValues({{R"(MONTH("24.12.1996"); DATENUMBER(1996, 1, 2); 1.5)", "12 2.1.1996 1,5"}});

    intptr_t value = 0;
    EXPECT_EQ(VSIGETPROFILE(session, 0x4000, &value), VSI_OK);
    EXPECT_STREQ(reinterpret_cast<const char*>(value), "d.M.yyyy");
    EXPECT_EQ(VSISETPROFILE(session, 3, 0), VSI_NO_RESOURCE);
    EXPECT_EQ(VSIGETPROFILE(session, 0, &value), VSI_NOT_AVAILABLE);
    for (const char* key : {"sShortDate", "sDate", "sDecimal"}) user.remove(key);
}

TEST_F(Dates, AHostMayAllowASecondReading) {
    double date = 0;
    EXPECT_EQ(VSISTRINGTODATE(session, "96/12/24", &date, -1, false), VSI_BAD_ARGUMENT);
    ASSERT_EQ(VSISTRINGTODATE(session, "96/12/24 junk", &date, 8, true), VSI_OK);

    char text[9];
    EXPECT_EQ(VSIDATETOSTRING(session, date, nullptr, 8, text), VSI_BAD_ARGUMENT);
    ASSERT_EQ(VSIDATETOSTRING(session, date, nullptr, 9, text), VSI_OK);
    EXPECT_STREQ(text, "12/24/96");
}

}  // namespace
}  // namespace test
