#include "tests/script/interface/host_fixture.h"

namespace {

class Linking : public test::HostTest {
protected:
    Linking() { allowUse(); }
};

TEST_F(Linking, ANameIsBoundAgainWhenItsModuleIsReplaced) {
    module("PUBLIC SUB Greet(n AS INTEGER): PRINT \"old\"; n: END SUB", "Lib");
    const VSSMODULE user = module("USE \"Lib\"\nSUB Main: Greet 1: END SUB");
    const auto runWith = [&](const std::string& library) {
        if (!library.empty()) module(library, "Lib");
        call(user, "Main");
        return takeOutput();
    };
    EXPECT_EQ(runWith(""), "old 1 \n");
    VSIMODULEUNLOADBYNAME(session, "Lib");
    EXPECT_EQ(runWith(""), "error 150\n");
    EXPECT_EQ(runWith("SUB Greet(n AS INTEGER): END SUB"), "error 151\n");
    EXPECT_EQ(runWith("PUBLIC SUB Greet(n AS LONG): END SUB"), "error 152\n");
    EXPECT_EQ(runWith("DIM pad\nPUBLIC SUB Greet(m AS INTEGER): PRINT \"new\"; m: END SUB"), "new 1 \n");
}

TEST_F(Linking, TypesAndClassesWorkAcrossModulesAndThroughAModuleBetween) {
    module(R"(
        OPTION PUBLIC
        TYPE Size: width AS LONG: unit AS STRING: END TYPE
        DIM sizes(1) AS Size
        CLASS Shape
            PUBLIC extent AS Size
            PUBLIC FUNCTION Kind() AS STRING: Kind = "shape": END FUNCTION
            PUBLIC PROPERTY GET Label AS STRING: Label = Kind() & extent.width & extent.unit: END PROPERTY
            SUB DELETE: PRINT "shape gone": END SUB
        END CLASS)",
           "Base");
    module("USE \"Base\"\nPUBLIC SUB Show(s AS Shape): PRINT s.Label: END SUB", "Middle");
    EXPECT_EQ(run(R"(
        USE "Middle"
        CLASS Box AS Shape
            PUBLIC FUNCTION Kind() AS STRING: Kind = "box": END FUNCTION
        END CLASS
        SUB Main
            DIM b AS NEW Box
            sizes(1).width = 3: sizes(1).unit = "cm"
            b.extent = sizes(1)
            Show b
        END SUB)"),
              "box3cm\nshape gone\n");

    VSSENUM walk = nullptr;
    VSSMODULEINFO user{};
    VSIMODULEUSEENUMBEGIN(session, VSIMODULEFIND(session, "Base"), &walk, VSS_USING_MODULES);
    EXPECT_EQ(VSIMODULEUSEENUMNEXT(walk, &user), VSI_OK);
    EXPECT_STREQ(user.name, "MIDDLE");
    EXPECT_EQ(VSIMODULEUSEENUMNEXT(walk, &user), VSI_END);
    VSIMODULEUSEENUMEND(walk);
}

TEST_F(Linking, AnObjectOutlivesTheModuleOfItsClass) {
    module("PUBLIC CLASS Note\nPUBLIC text AS STRING\nPUBLIC SUB Show: PRINT text: END SUB\nEND CLASS", "Lib");
    const VSSMODULE user = module(R"(
        USE "Lib"
        DIM kept AS Note
        SUB Make: SET kept = NEW Note: kept.text = "still here": END SUB
        SUB Look: PRINT kept.text: kept.Show: END SUB)");
    call(user, "Make");
    EXPECT_EQ(VSIMODULEUNLOADBYNAME(session, "Lib"), VSI_OK);
    call(user, "Look");
    EXPECT_EQ(takeOutput(), "still here\nerror 35\n");
}

TEST_F(Linking, AUseThatCannotBeBoundFailsTheCompilation) {
    module("PUBLIC total", "One");
    VSSMODULE two = nullptr;
    VSSSOURCE source{"PUBLIC total", nullptr};
    ASSERT_EQ(VSICOMPILE(session, "Two", &source, nullptr, nullptr, nullptr, 0, &two), VSI_OK);
    for (const auto& [text, error] :
         {std::pair{"USE \"Missing\"", 150}, {"USE \"Test\"", 174}, {"USE \"One\"\nUSE \"Two\"", 175}}) {
        EXPECT_EQ(compile(text), nullptr);
        EXPECT_THAT(takeOutput(), testing::StartsWith("error " + std::to_string(error))) << text;
    }
}

}  // namespace
