#include "tests/script/interface/host_fixture.h"

namespace {

using LibraryCalls = test::HostTest;

TEST_F(LibraryCalls, ArgumentsGoByValueOrByReferenceAndComeBack) {
    EXPECT_EQ(run(R"(
        TYPE Point: x AS LONG: y AS LONG: END TYPE
        DECLARE FUNCTION Weigh LIB "vsstest" ALIAS "Weigh" (BYVAL a%, BYVAL b&, BYVAL c!, BYVAL d#, BYVAL e@) AS DOUBLE
        DECLARE SUB Twice LIB "vsstest" ALIAS "Double" (n AS ANY)
        DECLARE FUNCTION Shout LIB "vsstest" (BYVAL text AS STRING) AS INTEGER
        DECLARE SUB ShoutBack LIB "vsstest" (text AS STRING)
        DECLARE SUB Replace LIB "vsstest" (text AS STRING)
        DECLARE FUNCTION Greeting LIB "vsstest" () AS STRING
        DECLARE SUB Mirror LIB "vsstest" (p AS Point)
        SUB Main
            DIM p AS Point, short AS STRING * 6
            n& = 21: Twice n&: p.x = 1: Mirror p
            PRINT Weigh(-1, 100000, .5, .25, 2.125); n&; p.x; p.y
            a$ = Greeting(): b$ = a$
            PRINT Shout(a$); a$;
            ShoutBack a$: Replace short
            PRINT a$; b$; short
        END SUB)"),
              " 100001.875  42  0  1 \n 5 helloHELLOhelloa much\n");
}

TEST_F(LibraryCalls, OnlyALibraryOfTheProgramDirectoryLoads) {
    const auto callIn = [&](const std::string& library, const std::string& name) {
        return run("DECLARE SUB S LIB \"" + library + "\" ALIAS \"" + name + "\" ()\nSUB Main: S: END SUB");
    };
    EXPECT_EQ(callIn("libc.so.6", "abort"), "error 48\n");
    EXPECT_EQ(callIn("../vireo/vsstest", "Greeting"), "error 48\n");
    EXPECT_EQ(callIn("vsstest", "Missing"), "error 165\n");
}

TEST_F(LibraryCalls, ARegisteredLibraryServesItsOwnClassAndProcedures) {
    const VSSPROPERTY level{"Level", 0, VSS_TYPE_LONG, 0, 1};
    const VSSSIGNATURE typeOf[] = {{VSS_TYPE_INTEGER, 0}, {VSS_TYPE_BYVAL | VSS_TYPE_VARIANT, 0}};
    const VSSSIGNATURE change[] = {{VSS_TYPE_NONE, 0}, {VSS_TYPE_OBJECT, 9}};
    VSICLASSREGISTER(session, "Gauge", 9, 0, 0, 0, 1, &level, 0, nullptr, 0, nullptr, "vsstest", "GaugeControl");
    VSIPROCREGISTER(session, "TypeOf", "vsstest", 0, VSS_CALL_LEFT_TO_RIGHT, 1, typeOf);
    VSIPROCREGISTER(session, "Change", "vsstest", uintptr_t("ChangeHandle"), VSS_CALL_RIGHT_TO_LEFT, 1, change);
    EXPECT_EQ(runStatements("DIM g AS NEW Gauge\nPRINT g.Level; TypeOf(1.5#); TypeOf(\"a\")\nChange g"),
              " 42  5  8 \nerror 161\n");
}

}  // namespace
