#include <cstdlib>

#include "platform/system/desktop.h"
#include "platform/system/files.h"
#include "tests/script/script_fixture.h"
#include "tests/support/programs.h"

namespace test {
namespace {

using BuiltIns = ScriptTest;

const std::string illegal = "Illegal function call";

TEST_F(BuiltIns, Strings) {
    expectValues({
        {R"(LEFT$("abc", 2); RIGHT("abc", 9); MID$("abcd", 2, 2); MIDB("abc", 3); MID("abc", 4))", "ababcbcc"},
        {R"("["; LTRIM(" a "); RTRIM(" a "); TRIM$("  "); SPACE(2); "]")", "[a  a  ]"},
        {"UCASE$(\"\xe9"
         "a\"); LCASE(\"B\"); LEFT(123, 2)",
         "\xc9"
         "Ab12"},
        {R"(LEFT(NULL, 1); UCASE(NULL); LEN(NULL))", "#NULL##NULL##NULL#"},
        {R"(LEFT$(NULL, 1))", "Invalid use of null"},
        {R"(STRING$(2, "xy"); STRING(2, 321); CHR$(66); ASC(CHR(200)))", "xxAAB 200"},
        {R"(INSTR("abab", "b"); INSTR(3, "abab", "b"); INSTR(2, "ab", ""); INSTR(3, "ab", ""))", "2  4  2  0"},
        {R"(INSTR("aB", "b"); INSTR(1, "aB", "b", 1))", "0  2"},
        {R"(STRCOMPARE("", "a"); STRCOMPARE("a", "B"); STRCOMPARE("a", "B", 1); STRCOMPARE(NULL, ""))",
         "-1  1 -1 #NULL#"},
        {"LEN(SPACE(65488))", "65488"},
        {"SPACE(65489)", illegal},
        {R"(LEFT("a", -1))", illegal},
        {R"(MID("a", 0))", illegal},
        {"CHR(256)", illegal},
        {R"(ASC(""))", illegal},
        {"LEN(5)", illegal},
        {R"(STRCOMPARE("a", "b", 2))", illegal},
    });
}

TEST_F(BuiltIns, NumbersAndTheirTexts) {
    expectValues({
        {R"("["; STR$(5); STR(-5); STR(never); STR(CVAR("1.50")); "]")", "[ 5-5 0 1.5]"},
        {R"(HEX(171); " "; HEX$(-1); " "; OCT(-1); " "; BIN(0); " "; BIN$(5))", "AB FFFFFFFF 37777777777 0 101"},
        {R"(VAL(" 1 2.5x"); VAL("&h1A"); VAL("&B12"); VAL("-.5e1"); VAL("2e"); VAL("+"); VAL("x1"))",
         "12.5  26  1 -5  2  0  0"},
        {R"(VAL("1e999"))", "Overflow"},
        {"ROUND(2.5, 0); ROUND(3.5, 0); ROUND(-2.5, 0); ROUND(1.256, 2); ROUND(1250, -2); ROUND(1.5, 400)",
         "2  4 -2  1.26  1200  1.5"},
        {"SGN(-3); SQR(16); EXP(LOG(2)); ATN2(0, 1) * 2 = PI; ACOS(1); SIN(0)", "-1  4  2 -1  0  0"},
        {"SQR(-1)", illegal},
        {"LOG(0)", illegal},
        {"ASIN(2)", illegal},
        {"ATN2(0, 0)", illegal},
        {"TAN(3E9)", illegal},
        {"EXP(710)", "Overflow"},
        {R"(ISNUMERIC("1,200.5"); ISNUMERIC(""); ISNUMERIC(NULL); ISNUMERIC(never); ISEMPTY(never); ISNULL(0))",
         "-1  0  0 -1 -1  0"},
    });
}

TEST_F(BuiltIns, TheClockIsRoundedToTheSecond) {
    platform::freezeLocalTime(platform::LocalTime{1999, 12, 31, 23, 59, 59, 500});
    expectValues({{"NOW", "1/1/2000"},
                  {"DATE$; DATATYPE(TODAY)", "12/31/99 7"},
                  {"TIME", "12:00:00 AM"},
                  {"TIMER", "86399.5"},
                  {R"(DATEVALUE("3/5"))", "3/5/99"}});
    platform::freezeLocalTime(std::nullopt);
}

TEST_F(BuiltIns, DialogsAndTheCommandLineAreTheHosts) {
    answers[VSS_REQUEST_MESSAGE_BOX] = [this](void*, void* record) {
        auto& box = *static_cast<VSSMESSAGEBOX*>(record);
        output += box.text + std::to_string(box.buttons) + (box.title ? box.title : "untitled") + '\n';
        box.result = 6;
        return 0;
    };
    answers[VSS_REQUEST_INPUT_BOX] = [this](void*, void* record) {
        auto& box = *static_cast<VSSINPUTBOX*>(record);
        EXPECT_EQ(box.x, -1);
        if (box.defaultText) box.result = VSISTRINGREF(session, box.defaultText);
        return 0;
    };
    answers[VSS_REQUEST_COMMAND_LINE] = [this](void*, void* line) {
        *static_cast<VSSSTRING*>(line) = VSISTRINGCREATE(session, "order.vfm", -1);
        return 0;
    };
    answers[VSS_REQUEST_RUN] = [](void*, void*) { return 1; };
    EXPECT_EQ(runStatements(R"(
        MESSAGEBOX "Hello"
        PRINT MESSAGEBOX("Sure?", 4, "Title"); INPUTBOX$("Name", , "Ann"); INPUTBOX("Cancelled"); COMMAND$
        RUN "a", "b"
    )"),
              "Hello0untitled\nSure?4Title\n 6 Annorder.vfm\nerror 5\n");
}

TEST_F(BuiltIns, TheEnvironmentAndOtherWindows) {
    setenv("VIREO_SAMPLE", "yes", 1);
    expectValues({{R"(ENVIRON$("vireo_sample"); ENVIRON("VIREO_NONE"); INSTR(ENVIRON(1), "=") > 1)", "yes-1"},
                  {"ENVIRON(0)", illegal}});

    platform::desktop().activateWindow = [](std::string_view title) { return title == "Order"; };
    EXPECT_EQ(runStatements(R"(ACTIVATEAPP "Order": PRINT "found": ACTIVATEAPP "Other")"), "found\nerror 5\n");
    platform::desktop() = {};
}

TEST_F(BuiltIns, ShellStartsAProgramInTheScriptsDirectoryWithoutAShell) {
    folder.write("notes.txt", "text");
    expectValues({
        {R"(SHELL(|touch "a;b $HOME" "say ""hi"""|); SHELL("true", 1))", "32  33"},
        {R"(SHELL("no-such-program"))", "File not found"},
        {R"(SHELL("no\such\program"))", "Path not found"},
        {R"(SHELL("./notes.txt"))", illegal},
        {R"(SHELL("true", 10))", illegal},
    });
    for (const std::string_view name : {"a;b $HOME", R"(say "hi")"}) {
        const platform::Path made(folder.path(name));
        EXPECT_TRUE(eventually([&] { return platform::exists(made); })) << name;
    }
}

}  // namespace
}  // namespace test
