/*
 * Checks the script text that is generated from a form, and what the interpreter then makes of it.
 * The first tests build a form from a template without opening it and compare the generated text
 * as a string. The later ones open forms in the running filler and look at messages, marks on
 * fields and values after typing and clicking. They cover a script that does not compile, a form
 * with no scripts, a pass that only compiles, and two open forms of one template.
 */
#include "filler/connect/scripting/form_parts.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/module_text.h"
#include "filler/document/tables/table.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "script/vsi.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

using Modules = ScriptedFormTest;

/// With '|' for each line end.
std::string textOf(const Template& design) {
    const Owned<Form> form = design.build();
    std::string text = GENERATEMODULESCRIPT(*form, FormParts(*form), false).source;
    // The search goes on from the bar just written, which cannot match again, so the loop ends. A
    // lone line feed would stay as it is and fail the comparison.
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;) text.replace(at, 2, "|");
    return text;
}

TEST_F(Modules, TheTextHasEveryPartInItsPlace) {
    const Template design = Template("Order")
                                .script(FormScript::open, "o")
                                .script(FormScript::declarations, "d1\nd2")
                                .procedures("g")
                                .field("Buyer")
                                .field("")
                                .button("OK Now", "OK", "b")
                                .table("Lines", {.columns = {{}}})
                                .table("", {.columns = {{}}})
                                .field("Price", anyValue().beforeEdit("x").afterEdit("y").formula("z"))
                                .button("Idle", "Idle")
                                .menuItem("&Edit", "Tidy", "Tidy", "m")
                                .menuItem("&Edit", "", "Nameless", "n");
    // A blank in a name becomes an underscore, so "OK Now" is declared, bound and called as
    // OK_Now. Parts without a name get no DIM and no BIND, yet the nameless menu item still gets
    // its SUB, under a number. Idle has no script, so it is bound but has no ON EVENT line. The
    // BIND lines mix fields, buttons and tables in the order of the template, with the menu item
    // last.
    EXPECT_EQ(textOf(design),
              "d1|d2||||"
              "||DIM Buyer AS FIELD, Price AS FIELD||"
              "||DIM Lines AS TABLE||"
              "||DIM Tidy AS MENUITEM|"
              "DIM OK_Now AS BUTTON, Idle AS BUTTON||"
              "g||||"
              "SUB FormOpenScript (Source AS FORM)|o|END SUB||||"
              "|SUB SELECTTidy ()|m|END SUB|||"
              "|SUB SELECTMENUITEM0 ()|n|END SUB|||"
              "SUB BUTTONOK_Now (Source AS BUTTON)|b|END SUB|||"
              "SUB BEFOREPrice (Source AS FIELD)|x|END SUB|||"
              "SUB AFTERPrice (Source AS FIELD)|y|END SUB|||"
              "SUB FORMULAPrice (Source AS FIELD)|z|END SUB|||"
              "SUB initialize ()|"
              "SET Buyer = BIND FIELD(\"Buyer\")|"
              "SET OK_Now = BIND BUTTON(\"OK_Now\")|ON EVENT CLICK FROM OK_Now CALL BUTTONOK_Now|"
              "SET Lines = BIND TABLE(\"Lines\")|"
              "SET Price = BIND FIELD(\"Price\")|ON EVENT AFTEREDIT FROM Price CALL AFTERPrice|"
              "ON EVENT BEFOREEDIT FROM Price CALL BEFOREPrice|ON EVENT FORMULA FROM Price CALL FORMULAPrice|"
              "SET Idle = BIND BUTTON(\"Idle\")|"
              "SET Tidy = BIND MENUITEM(\"Tidy\")|"
              "END SUB||");
}

TEST_F(Modules, ALineDeclaresSixFieldsAndNoNameThatIsNoIdentifier) {
    Template design("Seven");
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) design.field(name);
    // A to F fill the first DIM line, and G, the seventh, starts another.
    EXPECT_THAT(textOf(design), HasSubstr("F AS FIELD||DIM G AS FIELD||||SUB"));

    // A colon separates statements in Basic, so this name copied into a DIM line would add a SHELL
    // statement. Neither the table nor the menu item may leave a trace in the text.
    const std::string injected = "T AS TABLE : SHELL";
    EXPECT_EQ(textOf(Template("Hostile").table(injected, {.columns = {{}}}).with([&](Form& form) {
                  form.menuItems.push_back(makeOwned<MENUITEM>());
                  form.menuItems.back()->menuName = injected;
                  form.menuItems.back()->scriptReferenced = true;
              })),
              "|||||SUB initialize ()|END SUB||");
}

TEST_F(Modules, ASyntaxErrorShowsItsLineAndTheFormCanStillBeFilledIn) {
    app.newForm(Template("Broken").field("A", anyValue().afterEdit("Beep\nExit")).field("B"));
    const std::vector<std::string> messages = app.takeMessages();
    const std::vector<platform::Path> kept = platform::listFolder(platform::temporaryFolder());
    // The list is indexed next, so the test ends here unless the failed compile left exactly one
    // file.
    ASSERT_EQ(kept.size(), 1U);
    const platform::Path file = platform::temporaryFolder() / kept[0];
    EXPECT_EQ(file.extension(), ".vss");
    EXPECT_THAT(messages,
                ElementsAre(testing::StartsWith("Error in " + file.text() + " line 9 : Unexpected: End-of-line"),
                            "You may examine the file '" + file.text() + "' to check your compile errors."));
    EXPECT_THAT(platform::readFile(file).value_or(""), HasSubstr("Beep\r\nExit\r\n"));

    app.type("1\t");
    app.saveAs("Filled.VFM");
    EXPECT_EQ(app.value("A"), "1");
    EXPECT_FALSE(app.form().modified);
}

TEST_F(Modules, AFormWithoutScriptsDoesNotStartTheInterpreter) {
    app.newForm(Template("Plain").field("Name").button("Go", "Go"));
    app.type("Ann\t");
    clickButton();
    EXPECT_EQ(_SCRIPTINSTANCE, nullptr);
    // The keyword check is asked while no interpreter has been started, and it accepts lower case.
    EXPECT_TRUE(VIREOSCRIPTKEYWORD("name"));
    EXPECT_FALSE(VIREOSCRIPTKEYWORD("Buyer"));
}

TEST_F(Modules, CompilingAloneMarksTheFieldsThatScriptsMention) {
    app.newForm(Template("Marks").field("").field("").button("Go", "Go", "Field2.Value = 1"));
    // Set by hand although no script mentions Field1, to show that the pass clears old marks as
    // well as setting new ones.
    app.field("Field1").scriptReferenced = true;
    app.form().INITIALIZEVIREOSCRIPTS(true);
    EXPECT_FALSE(app.field("Field1").scriptReferenced);
    EXPECT_TRUE(app.field("Field2").scriptReferenced);
    // After a pass that only compiles, the click leaves Field2 empty: the button's statement has
    // not run.
    clickButton();
    EXPECT_EQ(app.value("Field2"), "");
}

TEST_F(Modules, TwoFormsOfOneTemplateKeepTheirOwnVariables) {
    const Template counter = Template("Counter")
                                 .script(FormScript::declarations, "Dim Clicks As Integer")
                                 .field("Shown")
                                 .button("Go", "Go", "Clicks = Clicks + 1\nShown.Value = Clicks");
    app.newForm(counter);
    clickButton();
    app.newForm(counter);
    clickButton();
    clickButton();
    // The answer has to be ready before the command, since closing the changed form asks whether
    // to save it.
    app.answer("No");
    app.pick(command::closeForm);
    app.takeMessage();
    clickButton();
    // The first form was clicked once before and once after the second form was open, which gives
    // 2. A count shared with the second form's two clicks would give 4.
    EXPECT_EQ(app.value("Shown"), "2");
}

}  // namespace
}  // namespace test
