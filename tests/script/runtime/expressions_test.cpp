#include "tests/script/script_fixture.h"

namespace test {
namespace {

using Expressions = ScriptTest;

TEST_F(Expressions, PrintShowsANumberBetweenBlanks) {
    EXPECT_EQ(run("PRINT 7 + 10 MOD 4 \\ 2"), " 7 \n");
}

TEST_F(Expressions, OperatorsBindByTheirPrecedence) {
    expectValues({
        {"2 ^ 3 ^ 2; -2 ^ 2; 2 ^ -1 * 4", "64 -4  2"},
        {"1 + 2 * 3 - 8 / 4 / 2; 7 \\ 2 * 2", "6  1"},
        {"1 + 1 & 2 = \"22\"", "-1"},
        {"NOT 1 = 2; NOT 0 AND 6; 1 OR 2 XOR 3; 0 IMP 0 EQV 1", "-1  6  0 -1"},
        {"1 >< 2; 2 =< 2; 1 => 2; \"abc\" LIKE \"a*\"", "-1 -1  0 -1"},
    });
}

TEST_F(Expressions, ResultsHaveTheWiderTypeAndVariantsGrow) {
    expectValues({
        {"DATATYPE(1 + 1&); DATATYPE(1! * 1#); DATATYPE(1# - 1@); DATATYPE(4 / 2); DATATYPE(1 AND 1)", "3  5  6  5  3"},
        {"32767 + 1", "Overflow"},
        {"CVAR(32767) + 1", "32768"},
        {"CVAR(\"12\") + 3; CVAR(\"12\") + CVAR(\"3\")", "15 123"},
        {"7.5 \\ 2; -7 MOD 2", "4 -1"},
        {"(-32767 - 1) \\ -1", "Overflow"},
        {"(-8) ^ (1 / 3)", "Invalid ^ operator operands"},
        {".1! = .1#", "-1"},
        {"NULL + 1; NULL AND 0; NULL & \"x\"; INSTR(NULL, \"x\") + 1", "#NULL# 0 x#NULL#"},
        {"ABS(-2); INT(-2.5); FIX(-2.5); FRACTION(-2.5!) * 2", "2 -3 -2 -1"},
        {"CINT(2.5); CINT(3.5); CLNG(\"12\"); CSTR(1) + \"x\"; CCUR(.12345)", "2  4  12 1x .1235"},
        {"CDAT(\"2/3/1999\") + 1", "2/4/99"},
    });
}

}  // namespace
}  // namespace test
