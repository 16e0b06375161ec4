#include "tests/script/script_fixture.h"

namespace {

class Lifetimes : public test::ScriptTest {
protected:
    /// Runs a script that has a class whose objects tell when they are deleted.
    std::string runWithItems(const std::string& source) {
        return run(R"(
            CLASS Item
                PUBLIC label AS STRING
                PUBLIC other AS Item
                SUB NEW(text AS STRING): label = text: END SUB
                SUB DELETE: PRINT "-"; label;: END SUB
            END CLASS
            )" + source);
    }
};

TEST_F(Lifetimes, WhatAReferenceOrALoopStillUsesSurvivesRedimEraseAndDelete) {
    EXPECT_EQ(runWithItems(R"(
        DIM names() AS STRING, index LIST AS STRING, one AS Item
        SUB Wreck(text AS STRING)
            REDIM names(500): ERASE index
            IF NOT one IS NOTHING THEN DELETE one
            text = text + "!": PRINT text;
        END SUB
        SUB Main
            REDIM names(1): names(1) = "a": Wreck names(1)
            index("k") = "b": Wreck index("k")
            SET one = NEW Item("c"): Wreck one.label
            REDIM names(1): names(0) = "d": names(1) = "e"
            FORALL entry IN names: ERASE names: PRINT entry;: END FORALL
            index("1") = "f": index("2") = "skipped": index("3") = "g"
            FORALL entry IN index
                IF entry = "f" THEN ERASE index("1"): ERASE index("2")
                PRINT entry;
            END FORALL
        END SUB)"),
              "a!b!-c!defg");
}

TEST_F(Lifetimes, AnObjectIsDeletedOnceWhenItsLastHolderGoes) {
    EXPECT_EQ(runWithItems(R"(
        SUB Fail: DIM local AS NEW Item("unwound"): ERROR 5: END SUB
        SUB Main
            DIM row() AS Item, a AS NEW Item("a"), b AS Item
            REDIM row(1): SET row(0) = NEW Item("kept"): SET row(1) = NEW Item("cut")
            REDIM PRESERVE row(0): PRINT "1";
            FORALL each IN row: EXIT FORALL: END FORALL
            ERASE row: PRINT "2";
            SET b = a: DELETE a: SET b = NOTHING: PRINT "3";
            ON ERROR RESUME NEXT
            Fail
            PRINT ERR;
        END SUB)"),
              "-cut1-kept2-a3-unwound 5 ");
}

TEST_F(Lifetimes, ALongChainAndACycleOfObjectsAreFreed) {
    EXPECT_EQ(run(R"(
        CLASS Link: PUBLIC rest AS Link: END CLASS
        SUB Main
            DIM head AS Link, added AS Link, ring AS NEW Link
            SET ring.rest = ring
            FOR i& = 1 TO 50000
                SET added = NEW Link: SET added.rest = head: SET head = added
            NEXT
            SET added = NOTHING: SET head = NOTHING
            PRINT VSI_INFO(30)
        END SUB)"),
              " 1 \n");
}

TEST_F(Lifetimes, CopiesOfRecordsAndStringsAreIndependent) {
    EXPECT_EQ(run(R"(
        TYPE Row: cells(1) AS STRING: note AS VARIANT: END TYPE
        SUB Main
            DIM a AS Row, b AS Row
            a.cells(1) = "x" + STR$(1): a.note = a.cells(1) & "v"
            b = a: a = a
            a.cells(1) = a.cells(1) + "y": a.note = 0
            PRINT a.cells(1); b.cells(1); b.note
        END SUB)"),
              "x 1yx 1x 1v\n");
}

TEST_F(Lifetimes, ErrorsInTheMiddleOfExpressionsLeaveNoStringsBehind) {
    // Leaking one of these strings at each turn would use up the string space.
    EXPECT_EQ(run(R"(
        FUNCTION Fail(BYVAL text AS STRING, n AS INTEGER) AS STRING: Fail = text: n = n \ n: END FUNCTION
        SUB Main
            ON ERROR 11 RESUME NEXT
            FOR i% = 1 TO 1500
                s$ = SPACE$(30000) + Fail(SPACE$(30000), 0)
                s$ = SPACE$(30000) & (i% \ zero%)
            NEXT
            PRINT i%
        END SUB)"),
              " 1501 \n");
}

}  // namespace
