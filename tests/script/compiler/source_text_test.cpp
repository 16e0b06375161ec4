/*
 * Runs short scripts through the compiler and compares what they print, or the errors they leave,
 * with fixed texts. Tests of included text first write the files into the fixture's folder. An
 * error is matched by number, line, text and included file, where an empty file name means the
 * compiled source itself.
 */
#include "script/compiler/scanner/token.h"
#include "tests/script/script_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using SourceText = ScriptTest;

TEST_F(SourceText, EveryTokenNameHasItsNumber) {
    // Starts at 1 because 0 is the answer for a word that is no keyword, as for Price below.
    for (size_t number = 1; number < vss::tokenNames.size(); ++number) {
        EXPECT_EQ(VSIISKEYWORD(session, std::string(vss::tokenNames[number]).c_str()), number);
    }
    EXPECT_EQ(VSIISKEYWORD(session, "name"), 179);
    EXPECT_EQ(VSIISKEYWORD(session, "Price"), 0);
}

TEST_F(SourceText, CommentsContinuationsAndLineEndsAreSkipped) {
    // A comment may follow the continuation mark, and character 1A ends the source, so PRINT 4 has
    // no effect. Text behind %endrem is dropped with its line. Names such as EndStmt must not be
    // split at the keyword they begin with.
    const Case cases[] = {
        {"PRINT 1 + _ ' why\n  2", " 3 \n"},
        {"PRINT 1\r\nPRINT 2\rPRINT 3\x1aPRINT 4", " 1 \n 2 \n 3 \n"},
        {"  %rem\nPRINT 1\n  %endrem ignored\n%REMARK\n%END REM\nPRINT 2", " 2 \n"},
        {"REM PRINT 1\nPRINT 2: Rem it's \"open\nDO REM once\nLOOP UNTIL 1", " 2 \n"},
        {"Compare = 1: a_b = 2: EndStmt = 3: PRINT compare + A_B + endstmt", " 6 \n"},
        {"PRINT 1 _", " 1 \n"},
    };
    for (const Case& entry : cases) EXPECT_EQ(run(entry.source), entry.expected) << entry.source;
}

TEST_F(SourceText, LiteralsTakeTheirTypeFromFormAndSuffix) {
    // A whole number takes the smallest type that holds it: 32768 is one too many for an INTEGER
    // and becomes a LONG (3), and 3000000000 becomes a DOUBLE (5). &HFFFF fills the 16 bits of an
    // INTEGER and reads as -1, while the suffix & makes it the LONG 65535.
    expectValues({
        {"DATATYPE(1); DATATYPE(32768); DATATYPE(1.); DATATYPE(3000000000)", "2  3  5  5"},
        {"DATATYPE(1&); DATATYPE(1!); DATATYPE(1#); DATATYPE(1.5@)", "3  4  5  6"},
        {"&HFFFF; &hFFFF&; &O17; &B101; 1D2; .5e+1", "-1  65535  15  5  100  5"},
        {"&H100000000", "Numeric overflow"},
        {"40000%", "Numeric overflow"},
        {"1E-999", "Numeric underflow"},
        {"1$", "Illegal numeric constant"},
    });
}

TEST_F(SourceText, LinesAreCountedThroughStringsCommentsAndContinuations) {
    compile("CONST a = |1\n2|\n%REM\n%END REM\nCONST b = _\n 1\n\nCONST a = 3");
    EXPECT_THAT(compileErrors, ElementsAre(FieldsAre(6, 8, "Name previously declared: A", "")));
}

TEST_F(SourceText, IncludedTextContinuesTheStatementsAroundIt) {
    // %INCEND ends this file early, so PRINT 0 is not reached. The script asks for "body" without
    // folder, extension or capital, and the second entry of the source path supplies it.
    folder.write("lib/Body.vss", "PRINT 2\n%INCLUDE \"inner\"\n%INCEND\nPRINT 0");
    folder.write("lib/inner.vss", "PRINT 3");
    VSISOURCEPATHSET(session, "nowhere;lib");
    EXPECT_EQ(runStatements("PRINT 1\n%include \"body\" ' comment\nPRINT 4"), " 1 \n 2 \n 3 \n 4 \n");
}

TEST_F(SourceText, ErrorsOfIncludesNameTheFileAndItsLine) {
    folder.write("bad.vss", "\nDIM a, a\n");
    folder.write("self.vss", "%INCLUDE \"self\"");
    compile("\n\n\n%INCLUDE \"bad\" extra");
    // The error inside the included file comes before the one about the rest of the directive's
    // own line.
    EXPECT_THAT(compileErrors, ElementsAre(FieldsAre(6, 2, "Name previously declared: A", "bad"),
                                           FieldsAre(189, 4, "Illegal character after %INCLUDE directive", "")));
    compile("%INCLUDE \"self\"");
    EXPECT_THAT(compileErrors, ElementsAre(FieldsAre(168, 1, "Too many nested INCLUDEs", "self")));
}

TEST_F(SourceText, ASyntaxErrorSaysWhatWouldHaveFitted) {
    // Where blocks are nested, the innermost open one is named: NEXT meets an open DO, not its
    // FOR. An unprintable character is shown by its number, and a long string constant by the word
    // Constant.
    const Case cases[] = {
        {"EXIT", "Unexpected: End-of-line; Expected: FUNCTION; SUB; PROPERTY; DO; FOR; FORALL"},
        {"x = ", "Unexpected: End-of-line; Expected: Expression"},
        {"x = 1 2", "Unexpected: 2; Expected: End-of-statement; Operator"},
        {"x = (1", "Unexpected: End-of-line; Expected: Operator; )"},
        {") x", "Unexpected: ); Expected: Statement"},
        {"DIM x AS", "Unexpected: End-of-line; Expected: Identifier; Data type; NEW"},
        {"ON ERROR GOTO", "Unexpected: End-of-line; Expected: Label; 0"},
        {"CONST c AS INTEGER = 5", "Unexpected: AS; Expected: ="},
        {"x = ?~", "Unexpected: ?~; Expected: Expression"},
        {"x = \x01", "Unexpected: [1]; Expected: Expression"},
        {"DIM \"" + repeated("x", 70) + '"', "Unexpected: Constant; Expected: Identifier"},
        {"SUB s", "Unexpected: End-of-file; Expected: Statement"},
        {"%INCEND", "Unexpected: %; Expected: Statement"},
        {"%INCLUDE \"none\"", "Cannot open included file: \"none\""},
        {"SUB s\nIF x THEN\nEND SUB", "Unterminated IF block"},
        {"SUB s\nFOR i = 1 TO 2\nDO\nNEXT", "Unterminated DO block"},
        {"SUB s\nWHILE 1\nSUB t", "Unterminated WHILE block"},
    };
    for (const Case& entry : cases) {
        compile(entry.source);
        // Each source must leave exactly one error; the assertion also keeps the next line from
        // reading an empty list.
        ASSERT_EQ(compileErrors.size(), 1U) << entry.source;
        EXPECT_EQ(compileErrors[0].text, entry.expected);
    }
}

}  // namespace
}  // namespace test
