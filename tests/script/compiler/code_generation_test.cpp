// Saved modules hold the byte code, so its form is fixed.

#include "script/compiler/module/module.h"
#include "tests/script/script_fixture.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;

class CodeGeneration : public ScriptTest {
protected:
    /// The code of one line of a procedure, without its first marker.
    std::vector<int> codeOf(const std::string& line, const std::string& options = {}) {
        const VSSMODULE module = compile(options + "DIM i%, n&, d#, s$, v: SUB Main\n" + line + "\nEND SUB");
        if (!module) return {};
        const std::vector<uint8_t>& code = static_cast<vss::Module*>(module)->code;
        constexpr int endOfInitialisation = 3;
        constexpr int marker = 3;
        return {code.begin() + endOfInitialisation + marker, code.end() - marker - 1};
    }
};

TEST_F(CodeGeneration, ConstantsAreFoldedAndTakeTheirShortestForm) {
    EXPECT_THAT(codeOf("i = 2 * 3 + 1"), ElementsAre(74, _, _, 116, 7, 131));
    EXPECT_THAT(codeOf("i = LEN(\"ab\") - 3"), ElementsAre(74, _, _, 106, 131));
    EXPECT_THAT(codeOf("n = 1"), ElementsAre(74, _, _, 111, 131));
    EXPECT_THAT(codeOf("n = 300"), ElementsAre(74, _, _, 119, 44, 1, 3, 131));
    EXPECT_THAT(codeOf("v = \"a\" & 1"), ElementsAre(74, _, _, 59, _, _, 120, 131));
}

TEST_F(CodeGeneration, TypedOperandsAreConvertedUnlessOneIsAVariant) {
    EXPECT_THAT(codeOf("n = i + n"), ElementsAre(74, _, _, 61, _, _, 123, 61, _, _, 133, 131));
    EXPECT_THAT(codeOf("n = i + v"), ElementsAre(74, _, _, 61, _, _, 61, _, _, 137, 123, 131));
}

TEST_F(CodeGeneration, JumpsCountFromTheEndOfTheirOperand) {
    EXPECT_THAT(codeOf("IF i THEN BEEP"), ElementsAre(61, _, _, 46, 3, 0, 25, 4, 1));
    EXPECT_THAT(codeOf("FOR d = d TO d: NEXT"),
                ElementsAre(74, _, _, 61, _, _, 61, _, _, 114, 5, 79, _, _, 42, 7, 0, 25, 79, _, _, 44, 249, 255));
}

TEST_F(CodeGeneration, MissingArgumentsOfABuiltInAreSupplied) {
    EXPECT_THAT(codeOf("n = INSTR(v, v)", "OPTION COMPARE NOCASE: "),
                ElementsAre(74, _, _, 104, 61, _, _, 61, _, _, 118, 1, 0, 4, 26, 131));
}

TEST_F(CodeGeneration, ModuleLevelCodeRunsOnceAndLeavesNothingBehind) {
    const VSSMODULE module = compile("FOR i = 1 TO 2: PRINT i;: NEXT", VSS_COMPILE_MODULE_CODE);
    ASSERT_EQ(VSIRUN(session, module, 0, 0, nullptr), VSI_OK);
    EXPECT_EQ(output, " 1  2 ");
    EXPECT_THAT(static_cast<vss::Module*>(module)->code, ElementsAre(27, 0, 0));
}

}  // namespace
}  // namespace test
