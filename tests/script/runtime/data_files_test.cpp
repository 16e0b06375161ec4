#include "tests/script/script_fixture.h"

namespace test {
namespace {

using namespace std::string_literals;
using DataFiles = ScriptTest;

TEST_F(DataFiles, PutKeepsTheLayoutOfEachType) {
    EXPECT_EQ(run(R"(
        TYPE Pair: n AS INTEGER: s AS STRING: END TYPE
        DIM p AS Pair: p.n = 258: p.s = "p": s$ = "abc": v = "v": d = CDAT(2)
        OPEN "binary" FOR BINARY AS 1: PUT 1, , s: PUT 1, , p: PUT 1, , v: PUT 1, , never: PUT 1, , d
        OPEN "random" FOR RANDOM AS 2 LEN = 6: PUT 2, 2, s: v = s: PUT 2, 1, v
    )"),
              "error 59\n");
    EXPECT_EQ(folder.read("binary"),
              "abc"
              "\2\1\1\0p"
              "\10\0\1\0v"
              "\0\0"
              "\7\0\0\0\0\0\0\0\0\x40\0\0\7\0"s);
    EXPECT_EQ(folder.read("random"), "\0\0\0\0\0\0\3\0abc"s);
}

TEST_F(DataFiles, ADamagedFileCannotForgeAValue) {
    folder.write("date", "\7\0\0\0\0\0\0\0\0\x40\xff\xff\x08\x40"s);
    folder.write("object", "\x22\0\1\2\3\4"s);
    folder.write("long",
                 "\10\0\xff\x7f"
                 "abc"s);
    const auto get = [this](const std::string& name) {
        return runStatements("CLOSE: OPEN \"" + name + "\" FOR BINARY AS 1: GET 1, , v: PRINT DATATYPE(v); v");
    };
    EXPECT_EQ(get("date"), " 7 1/1/00\n");
    EXPECT_EQ(get("object"), "error 5\n");
    EXPECT_EQ(get("long"), "error 62\n");
}

TEST_F(DataFiles, AFileThatCannotBeOpenedIsNotEmptied) {
    folder.write("log", "kept");
    EXPECT_EQ(runStatements(R"(OPEN "log" FOR BINARY AS 1: OPEN "log" FOR APPEND AS 2)"), "error 101\n");
    EXPECT_EQ(folder.read("log"), "kept");
}

TEST_F(DataFiles, TheEndOfFileMarkEndsAText) {
    folder.write("old",
                 "1\r\n\x1a"
                 "2\r\n");
    EXPECT_EQ(runStatements(R"(OPEN "old" FOR INPUT AS 1: INPUT #1, n: PRINT EOF(1): INPUT #1, n)"), "-1 \nerror 62\n");
}

TEST_F(DataFiles, AllNumbersCanBeInUse) {
    EXPECT_EQ(runStatements(R"(FOR i = 1 TO 255: OPEN "f" SHARED AS FREEFILE: NEXT: PRINT "full": PRINT FREEFILE)"),
              "full\nerror 51\n");
}

}  // namespace
}  // namespace test
