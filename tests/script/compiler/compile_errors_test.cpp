#include "tests/script/script_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class CompileErrors : public ScriptTest {
protected:
    struct Mistake {
        int id;
        std::string source;
    };

    /// Each source must give its error first, or none for 0.
    void expectErrors(std::initializer_list<Mistake> mistakes, const std::string& before = {},
                      const std::string& after = {}) {
        for (const Mistake& mistake : mistakes) {
            const bool compiled = compile(before + mistake.source + after) != nullptr;
            EXPECT_EQ(compiled, mistake.id == 0) << mistake.source;
            EXPECT_EQ(compileErrors.empty() ? 0 : compileErrors[0].id, mistake.id)
                << mistake.source.substr(0, 200) << '\n'
                << testing::PrintToString(compileErrors);
        }
    }

    static std::string parameters(int count) {
        std::string list = "p0";
        for (int i = 1; i < count; ++i) list += ", p" + std::to_string(i);
        return list;
    }
};

TEST_F(CompileErrors, InTheSourceText) {
    expectErrors({
        {188, "CONST s = \"open"},
        {48, "CONST s = |open\n"},
        {192, "SET x = [open"},
        {47, "%REM\n"},
        {135, "DIM a, _ b"},
        {141, "%INCLUDE file"},
        {146, "CONST n = Len$(\"\")"},
        {146, "DIM i AS Integer%"},
        {175, "CONST s = \"" + repeated("x", 33000) + '"'},
        {182, repeated("\n", 65536)},
        {0, repeated("\n", 65535)},
        {11, "DIM " + repeated("n", 41)},
        {0, "DIM " + repeated("n", 40)},
        {4, "CONST n = " + repeated("(", 400)},
        {148, "CONST n = 1" + repeated("+1", 5000)},
        {0, "CONST n = 1" + repeated("+1", 900)},
    });
}

TEST_F(CompileErrors, InOptionsAndVariables) {
    expectErrors({
        {25, "OPTION BASE 2"},
        {109, "DIM a(5): OPTION BASE 1"},
        {23, "OPTION COMPARE CASE: OPTION COMPARE NOCASE"},
        {156, "DIM a: OPTION PUBLIC"},
        {165, "SUB s: x = 1: END SUB: OPTION DECLARE"},
        {13, "DEFINT A-Z: DEFSTR S"},
        {12, "DEFINT AB"},
        {12, "DEFINT A-"},
        {137, "DIM a: DEFINT B"},
        {162, "DIM a: USE \"m\""},
        {157, "x = 1"},
        {59, "STOP"},
        {69, "here:"},
        {24, "STATIC s"},
        {8, "DIM s$ AS STRING"},
        {10, "DIM s AS Unknown"},
        {20, "DIM s AS STRING * 0"},
        {86, "DIM a AS ANY"},
        {22, "DIM n, a(n)"},
        {22, "DIM a(2 TO 1)"},
        {22, "DIM a(1.5)"},
        {29, "DIM a(1, 1, 1, 1, 1, 1, 1, 1, 1)"},
        {96, "DIM a(8191) AS DOUBLE"},
        {80, "DIM a(5000), b(5000)"},
        {21, "DECLARE FUNCTION f(n): CONST c = f(1)"},
        {21, "CONST c = 1 / 0"},
        {21, "CONST c% = \"x\""},
    });
    compile("PUBLIC a", VSS_COMPILE_NO_PUBLIC);
    EXPECT_THAT(compileErrors, ElementsAre(FieldsAre(176, 1, "PUBLIC is not allowed in this module", "")));
}

TEST_F(CompileErrors, InProcedureDeclarations) {
    expectErrors({
        {0, "DECLARE SUB s(" + parameters(31) + ")"},
        {87, "DECLARE SUB s(" + parameters(32) + ")"},
        {7, "DECLARE SUB s%"},
        {6, "DECLARE SUB s(a, a)"},
        {14, "DECLARE SUB s(a(1))"},
        {46, "DECLARE SUB s(BYVAL a())"},
        {85, "DECLARE SUB s(a AS STRING * 2)"},
        {84, "DECLARE FUNCTION f AS STRING * 2"},
        {178, "DECLARE SUB s: DECLARE SUB s"},
        {112, "DECLARE SUB s: FUNCTION s: END FUNCTION"},
        {73, "DECLARE SUB s: PUBLIC SUB s: END SUB"},
        {74, "DECLARE FUNCTION f%: FUNCTION f: END FUNCTION"},
        {75, "DECLARE SUB s(a%): SUB s(a&): END SUB"},
        {76, "DECLARE SUB s(a): SUB s: END SUB"},
        {104, "PUBLIC SUB Initialize: END SUB"},
        {0, "OPTION PUBLIC: SUB Initialize: END SUB"},
        {38, "SUB Terminate(a): END SUB"},
        {0, "STATIC PUBLIC SUB s: END SUB"},
        {1, "PUBLIC STATIC SUB s: END SUB"},
        {139, "SUB s\nSUB t\n"},
        {160, "CLASS c: END CLASS: SUB s, c(): END SUB"},
        {19, "PROPERTY GET p%: END PROPERTY: PROPERTY SET p&: END PROPERTY"},
        {170, "PROPERTY GET p: END PROPERTY: PUBLIC PROPERTY SET p: END PROPERTY"},
        {93, "PROPERTY GET p AS STRING * 1: END PROPERTY"},
        {1, "DECLARE SUB s LIB \"x\" ALIAS \"y\""},
        {82, "DECLARE SUB s LIB \"x\" (a())"},
        {84, "DECLARE FUNCTION f LIB \"x\" ()"},
        {46, "DECLARE SUB s LIB \"x\" (BYVAL a AS ANY)"},
    });
}

TEST_F(CompileErrors, InTypesAndClasses) {
    expectErrors(
        {
            {107, "TYPE t: END TYPE"},
            {119, "TYPE t: m(1) AS t"},
            {78, "TYPE t: m AS Base1: END TYPE"},
            {173, "CLASS Object: END CLASS"},
            {171, "TYPE t\nPRINT 1"},
            {172, "CLASS c\nDIM a AS LONG"},
            {183, "CLASS c\nDECLARE SUB s LIB \"x\" ()"},
            {28, "TYPE t: m AS LONG: END TYPE: CLASS c AS t: END CLASS"},
            {158, "PUBLIC p AS Base1"},
            {142, "PUBLIC CLASS c: PUBLIC m AS Base1: END CLASS"},
            {37, "PUBLIC CLASS c AS Base1: END CLASS"},
            {61, "CLASS c: New AS LONG: END CLASS"},
            {103, "CLASS c: PRIVATE SUB NEW: END SUB: END CLASS"},
            {38, "CLASS c: SUB DELETE(a): END SUB: END CLASS"},
            {161, "CLASS c AS Base1: END CLASS"},
            {169, "CLASS c AS Base1: SUB NEW: END SUB: END CLASS"},
            {154, "CLASS c: SUB NEW, Base1(1): END SUB: END CLASS"},
            {98, "CLASS c AS Base1: hidden AS LONG"},
            {99, "CLASS c AS Base1: SUB Act(a)"},
            {100, "CLASS c AS Base1: FUNCTION Act"},
            {101, "CLASS c AS Base1: PROPERTY GET Act"},
            {155, "CLASS c AS Base1: SUB s: x = Base1..hidden"},
            {143, "CLASS c: SUB s: DIM o AS NEW c: END SUB: SUB NEW(a)"},
            {133, "DIM o AS Base1: x = o.hidden"},
            {41, "DIM o AS Base1: x = o.unknown"},
            {149, "DIM o AS Base1: o.New 1"},
            {110, "x = ME.y"},
            {111, "Base1..Act"},
            {143, "DIM o AS NEW Base1"},
            {0, "DIM o AS NEW Base1(1)"},
            {157, "DECLARE FUNCTION f: DIM o AS NEW Base1(f())"},
        },
        "CLASS Base1: hidden AS LONG: SUB NEW(n): END SUB: SUB Act: END SUB: END CLASS\n");
}

TEST_F(CompileErrors, InStatementsAndExpressions) {
    const std::string declarations = R"(
        TYPE Rec: m AS LONG: END TYPE
        CLASS Thing: END CLASS
        CONST k = 1, big = 100000
        DIM i%, s$, a(3) AS LONG, d() AS LONG, l LIST, o AS Thing, r AS Rec
        DECLARE SUB Takes(numbers() AS LONG)
        DECLARE FUNCTION f(n)
        PROPERTY GET ReadOnly$: END PROPERTY
        PROPERTY SET WriteOnly: END PROPERTY
        SUB Main
    )";
    expectErrors(
        {
            {174, "x AS INTEGER"},
            {39, "PUBLIC x"},
            {139, "OPTION DECLARE"},
            {191, "DIM huge(3000)"},
            {0, "DIM i AS STRING"},
            {9, "i& = 1"},
            {27, "i(1) = 1"},
            {71, "i = i()"},
            {30, "a(1, 2) = 1"},
            {31, "l(1, 2) = 1"},
            {33, "a(BYVAL 1) = 1"},
            {56, "i = a(1 TO 2)"},
            {145, "a = 1"},
            {145, "a.x = 1"},
            {40, "i.x = 1"},
            {34, "k = 2"},
            {34, "Takes = 2"},
            {35, "i = Takes"},
            {32, "i = f"},
            {36, "f(1)"},
            {36, "CALL i"},
            {83, "[x] = 1"},
            {92, "i = $unknown"},
            {313, "i = s"},
            {313, "s = 1"},
            {313, "i = s < 1"},
            {313, "s = s - s"},
            {313, "i = NOT s"},
            {313, "i = a"},
            {313, "PRINT o"},
            {313, "i = NOTHING"},
            {313, "i = i IS o"},
            {313, "r = 1"},
            {313, "LSET i = s"},
            {108, "i = 40000"},
            {108, "i = 1 / 0"},
            {118, "o = NEW Thing"},
            {118, "o = o"},
            {117, "SET i = o"},
            {117, "SET o = BIND Thing(s)"},
            {91, "SET o = NEW Rec"},
            {150, "DELETE i"},
            {1, "DELETE o, o"},
            {94, "ERASE i"},
            {0, "ERASE a, l"},
            {105, "ReadOnly = s"},
            {106, "i = WriteOnly"},
            {181, "INPUT #1, ReadOnly"},
            {42, "i = f(1, 2)"},
            {43, "i = f(BYVAL 1)"},
            {144, "Takes (a)"},
            {144, "i = UBOUND((a))"},
            {44, "Takes l"},
            {45, "s = LEFT(s)"},
            {42, "i = INSTR(s)"},
            {42, "i = SIN(1, 2)"},
            {180, "s = MID(s, 1, )"},
            {50, "s = LISTTAG(i)"},
            {159, "i = ISELEMENT(a(1))"},
            {89, "REDIM a(5)"},
            {44, "REDIM d(5) AS STRING"},
            {68, "REDIM d()"},
            {30, "REDIM d(1): REDIM d(1, 1)"},
            {51, "GOTO nowhere"},
            {49, "x = 1\ntwice:\ntwice:"},
            {65, "EXIT DO"},
            {65, "EXIT FUNCTION"},
            {60, "ON ERROR GOTO 1"},
            {81, "RESUME 5"},
            {66, "ON ERROR big RESUME NEXT"},
            {67, "ON ERROR 1.5 RESUME NEXT"},
            {57, "IF i THEN PRINT _\n 1"},
            {194, "SELECT CASE i\nCASE ELSE\nCASE 1"},
            {1, "DO WHILE i\nLOOP UNTIL i"},
            {179, "FOR a = 1 TO 2: NEXT"},
            {44, "FOR s = 1 TO 2: NEXT"},
            {1, "FOR a(1) = 1 TO 2: NEXT"},
            {52, "FOR i = 1 TO 2: FOR i = 1 TO 2: NEXT: NEXT"},
            {53, "FOR i = 1 TO 2: NEXT j"},
            {88, "FORALL e IN i"},
            {166, "FORALL e IN a(1): END FORALL"},
            {164, "x = 1: FORALL x IN a: END FORALL"},
            {153, "FORALL e IN a: FORALL e IN a: END FORALL: END FORALL"},
            {115, "FORALL e IN a: END FORALL: i = e"},
            {114, "FORALL e IN a: END FORALL: FORALL e IN l: END FORALL"},
            {113, "FORALL e IN a: i = e&: END FORALL"},
            {0, "PRINT " + repeated("1;", 255)},
            {151, "PRINT " + repeated("1;", 256)},
            {152, "ON i GOTO x" + repeated(", x", 255) + "\nx:"},
            {184, repeated("i = i + i\n", 6000)},
        },
        declarations, "\nEND SUB");
}

TEST_F(CompileErrors, AnUndeclaredNameIsReportedOnceAndOtherErrorsOnTheLineOfTheirStatement) {
    compile("OPTION DECLARE\nSUB s\nx = 1\nx = x + 1\nEND SUB");
    EXPECT_THAT(compileErrors, ElementsAre(FieldsAre(26, 3, "Variable not declared: X", "")));
    compile("SUB s\nn% = -\"a\" + 1\nIF n THEN\nn = 1 \\ 0\nEND IF\nEND SUB");
    EXPECT_THAT(compileErrors,
                ElementsAre(FieldsAre(313, 2, "Type mismatch", ""), FieldsAre(108, 4, "Division by zero", "")));
}

TEST_F(CompileErrors, TheHostOrTheTwentiethErrorEndsTheCompilation) {
    const std::string source = repeated("DIM a\n", 30);
    compile(source);
    ASSERT_EQ(compileErrors.size(), 21U);
    EXPECT_THAT(compileErrors.back(), FieldsAre(134, 21, "Maximum number of errors reached", ""));

    replyToCompileError = 1;
    compile(source);
    EXPECT_EQ(compileErrors.size(), 1U);
}

}  // namespace
}  // namespace test
