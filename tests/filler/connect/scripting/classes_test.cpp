/*
 * Runs scripts against real forms and checks how form, field, list, table and menu objects appear
 * to them. Most tests describe a template, run a script through its button and compare what it
 * printed with the expected messages; the form is then looked at directly for effects that no
 * message shows. Printed values are joined without blanks, so an expected text such as "010101"
 * has to be read digit by digit. Script truth values print as -1, whereas switches and yes/no
 * fields read as 1 or 0.
 */
#include "fcore/object/values/number.h"
#include "filler/connect/scripting/class_registry.h"
#include "filler/connect/scripting/script_class.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/document/graphics/action_button.h"
#include "platform/system/files.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

using Classes = ScriptedFormTest;

// The name given to `Bind FORM` does not matter, as "any" still yields the script's own form.
// Binding a field is stricter and fails if there is none of that name.
const std::string thisForm = "Dim This As FORM\nSet This = Bind FORM(\"any\")\n";

TEST_F(Classes, ValuesReachScriptsInTheirOwnTypes) {
    app.newForm(Template("Kinds")
                    .field("Flag", yesNo())
                    .field("Blank")
                    .field("Amount", decimal(2).byDefault("1.25"))
                    .field("Words", text().byDefault("caf\xE9"))
                    .field("Due", date().byDefault("3/14/2027"))
                    .button("Go", "Go", R"(
                        Print IsNull(Blank.Value) & IsDate(Due.Value) & Day(Due.Value + 1) & Flag.Value
                        Print Amount.Value * 2 & Words.Value
                        Amount.Value = NULL
                        Words.Value = "a" & Chr$(10) & "b")"));
    // Tab leaves the field, so that its value is taken over before the button's script reads it.
    app.type("Yes\t");
    clickButton();
    // The first text is -1 for the null value, -1 for the date, 15 for the day after March 14, and
    // 1 for the yes.
    EXPECT_THAT(app.takeMessages(), ElementsAre("-1-1151", "2.5caf\xE9"));
    EXPECT_EQ(app.value("Words"), "a\nb");
    // Assigning NULL leaves the amount without a value, which is not the same as zero.
    EXPECT_FALSE(app.field("Amount").VALUEP());
}

TEST_F(Classes, DatesKeepTheTimeOfDayThatTheyShowAndCurrencyIsExact) {
    // The fraction .75 is 18:00, and it must not be lost when the date is stored. `Str$` puts a
    // blank before a number that is not negative. The currency value has 16 digits, and 19.99 as a
    // single is really about 19.98999977, yet the field must show 19.99.
    EXPECT_THAT(run("A.Value = CDat(46000.75)\nPrint Str$(CDbl(A.Value))\n"
                    "A.Value = -123456789012.3456@\nB.Value = 19.99!",
                    Template("Exact").field("A").field("B")),
                ElementsAre(" 46000.75"));
    EXPECT_EQ(as<Number>(app.field("A").value.get())->value(), -123456789012.3456L);
    EXPECT_EQ(app.value("B"), "19.99");
}

TEST_F(Classes, SwitchesTakeEffectAndReadBack) {
    // In the printed order the digits stand for A off, A required, B hidden, B still enabled, Go
    // off and Go visible. Setting `Go.Enabled` to 2 thus switches the button off, which the
    // control on the screen confirms.
    EXPECT_THAT(run("A.Enabled = FALSE\nA.Required = TRUE\nB.Visible = 0\nGo.Enabled = 2\n"
                    "Print A.Enabled & A.Required & B.Visible & B.Enabled & Go.Enabled & Go.Visible",
                    Template("Switches").field("A").field("B")),
                ElementsAre("010101"));
    EXPECT_EQ(app.form().CHECKFORREQUIREDFIELDS(), &app.field("A"));
    EXPECT_FALSE(app.controls(app.display(), platform::ControlKind::pushButton).at(0)->isEnabled());
}

TEST_F(Classes, AScriptEditsAList) {
    // Removing S leaves M. Position 9 is past the end, so L is appended, and adding NULL changes
    // nothing, which makes the count 2. A value beyond the end is null, and a field without a list
    // gives Nothing.
    EXPECT_THAT(run("Dim Choices As LISTBOX\nSet Choices = Size.ListBox\n"
                    "Choices.RemoveItem 0\nChoices.AddItem \"L\", 9\nChoices.AddItem NULL, 0\nChoices.ListIndex = 1\n"
                    "Print Choices.ListCount & Choices.ListIndex & Choices.Value(0) & IsNull(Choices.Value(5))\n"
                    "Print \"\" & (Plain.ListBox Is Nothing)",
                    Template("Lists").field("Size", listBox({"S", "M"})).field("Plain")),
                ElementsAre("21M-1", "-1"));
    EXPECT_EQ(app.listOf("Size").itemText(1), "L");
}

TEST_F(Classes, TablesAndFormsFindTheirFields) {
    // The first index is the row and both start at 0, so `Field(1, 0)` is the cell Grid_A2, and
    // row 2 of a table with two rows is Nothing. Names are found whatever their case.
    EXPECT_THAT(run(thisForm + "Grid.Field(1, 0).Value = 7\nThis.Field(\"note\").Value = \"x\"\n"
                               "Print (Grid.Field(2, 0) Is Nothing) & (This.Field(\"None\") Is Nothing)\n"
                               "Dim Lost As FIELD\nSet Lost = Bind FIELD(\"None\")",
                    Template("Find").table("Grid", {.columns = {{}}, .rows = 2}).field("Note")),
                ElementsAre("-1-1", HasSubstr("Named product object does not exist")));
    EXPECT_EQ(app.value("Grid_A2") + app.value("Note"), "7x");
}

TEST_F(Classes, AFormTellsOfItselfAndIsSavedClearedAndTurned) {
    // The path is put into the script's text, so it is needed in the form in which scripts and
    // files hold paths.
    const std::string file = app.path("Copy.VFM").stored();
    const Template design = Template("Order")
                                .description("For goods")
                                .field("A")
                                .button("Go", "Go", thisForm + R"(
        Print IsNull(This.Name) & IsEmpty(This.Path) & IsEmpty(This.Author) & IsEmpty(This.Type) & This.RoleAddress
        A.Value = 5
        Print This.Description & This.Active & This.CurrentlyOpen & This.Changed & (This.CreationDate = Date)
        This.SaveAs ")" + file + R"("
        Print This.Name & This.Changed
        Print This.Path & "|" & This.FullName
        This.Clear
        This.GotoPage 2)")
                                .page()
                                .field("B");
    app.newForm(design);
    clickButton();
    // The new form has no name, path, author or type, and its empty role address adds nothing to
    // the four -1. After `SaveAs` the name appears without its extension and the form counts as
    // unchanged.
    EXPECT_THAT(app.takeMessages(), ElementsAre("-1-1-1-1", "For goods111-1", "Copy0",
                                                app.path("Copy.VFM").folder().stored() + "|" + file));
    EXPECT_TRUE(platform::exists(app.path("Copy.VFM")));
    EXPECT_THAT(app.titles(), ElementsAre("Copy.VFM"));
    // `Clear` ran after saving, so it empties the field on the screen only.
    EXPECT_EQ(app.value("A"), "");
    EXPECT_EQ(app.pageNumber(), 2);
}

TEST_F(Classes, AFormClosesWhenItsScriptHasReturned) {
    // `Close` takes effect once the script has returned. Even `Yield` does not bring it forward,
    // so the form can still be asked for its template's name.
    EXPECT_THAT(run(thisForm + "This.Close\nYield\nPrint \"still \" & This.TemplateName"), ElementsAre("still Test"));
    EXPECT_FALSE(app.hasForm());

    // Here the form is closed by the script that runs while it is being made, so `newForm` has to
    // cope with ending up without one.
    app.newForm(Template("Shy").field("A").script(FormScript::newForm, "Source.Close"));
    EXPECT_FALSE(app.hasForm());
}

TEST_F(Classes, AScriptWorksAnotherFormUntilThatIsClosed) {
    // The helper is only written to disk; the main form's script opens it. Its second field
    // computes A + 1, so B turns to 2 as soon as the script sets A to 1.
    Template("Helper").field("A").field("B", anyValue().formula("B.Value = A.Value + 1")).write(app.path("Helper.VTM"));
    app.newForm(Template("Main")
                    .script(FormScript::declarations, "Dim Other As FORM, Result As FIELD")
                    .field("A")
                    .button("Go", "Go",
                            thisForm + R"(
                        Set Other = NewForm("Helper.VTM")
                        This.SetActive
                        Other.Field("A").Value = 1
                        Set Result = FindFormWithTemplate("HELPER").Field("B")
                        Print Result.Value & Other.Active & This.Changed & (FindFormWithTemplate("None") Is Nothing)
                        Other.SaveAs ")" +
                                app.path("Other.VFM").stored() + "\"\nOther.Close")
                    .button("AskForm", "Form", "Print Other.TemplateName")
                    .button("AskField", "Field", "Result.Value = 1")
                    .button("Reopen", "Reopen", "Print Str$(OpenForm(\"Other.VFM\").Field(\"B\").Value)"));
    clickButton();
    // Read this as 2 from the formula, 0 because `SetActive` brought the main form back, 0 because
    // that form was not changed, and -1 for a template that no open form uses.
    EXPECT_EQ(app.takeMessage(), "200-1");
    EXPECT_EQ(app.titles().size(), 1U);
    // Both variables belong to the declarations script and outlive the button's script. Closing
    // the other form has to clear them, the field's as well as the form's, or they would refer to
    // objects that are gone.
    clickButton("Form");
    clickButton("Field");
    clickButton("Reopen");
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(HasSubstr("Object variable not set"), HasSubstr("Object variable not set"), " 2"));
}

TEST_F(Classes, AMenuItemRunsFromTheMenuAndFromAScript) {
    // Executing the item runs its script before the next line prints. A menu item has no answer
    // for `Enabled`, so reading it gives an empty value.
    EXPECT_THAT(run("Tidy.Execute\nPrint \"\" & IsEmpty(Tidy.Enabled)",
                    Template("Menus").menuItem("&Tools", "Tidy", "&Tidy", "Print \"tidy\"")),
                ElementsAre("tidy", "-1"));
    app.pick("Tools|Tidy");
    EXPECT_EQ(app.takeMessage(), "tidy");
}

TEST_F(Classes, AnObjectOfTheWrongClassIsLeftAlone) {
    // Running a script first gives the test a form to lend.
    run("Beep");
    VSSVALUE value{};
    constexpr uint16_t fieldValue = 4;
    // The descriptor claims that the form is a field. The property call must check the object
    // itself, report the mismatch and leave `value` empty instead of reading a form as a field.
    const ADTINSTDESC form{lendToScripts(app.form()), nullptr, uint16_t(ScriptClassId::field), 0, nullptr};
    GETOBJECTPROP(form, {&value, fieldValue});
    EXPECT_EQ(app.takeMessage(), "Programming Error");
    EXPECT_EQ(value.type, VSS_EMPTY);
}

TEST_F(Classes, FinancialFunctionsGiveTheirResultOrAnError) {
    // FV is 100 * (1 + 1.1 + 1.21) = 331, and SYD is 900 * 4 / 15 = 240. For DDB the book value
    // after four periods is 1000 * 0.6^4 = 129.60, and as it may not fall below 100, the fifth
    // period gets 29.60. Period 0 gives the same as the first, 400.
    const std::pair<std::string, std::string> cases[] = {
        {"FV(100, .1, 3)", "331.00"},         {"SYD(1000, 100, 5, 2)", "240.00"}, {"SLN(1000, 100, 5)", "180.00"},
        {"PMT(1000, .1, 2)", "576.19"},       {"PV(121, .1, 2)", "210.00"},       {"Rate(121, 100, 2)", "0.10"},
        {"Term(100, .1, 331)", "3.00"},       {"DDB(1000, 100, 5, 0)", "400.00"}, {"DDB(1000, 100, 5, 2)", "240.00"},
        {"DDB(1000, 100, 5, 5)", "29.60"},    {"FV(100, 0, 3)", "error 5"},       {"SLN(1000, 100, 0)", "error 6"},
        {"DDB(1, 0, 1E20, 1E20)", "error 5"},
    };
    // A failing call jumps to the handler, which prints the error number and resumes at the next
    // line. Each call thus gives exactly one message, and the results line up with the cases.
    std::string script = "On Error GoTo Failed\n";
    std::vector<std::string> expected;
    for (const auto& [call, result] : cases) {
        script += "Print Format$(" + call + ", \"0.00\")\n";
        expected.push_back(result);
    }
    EXPECT_EQ(run(script + "Exit Sub\nFailed:\nPrint \"error \" & Err\nResume Next"), expected);
}

}  // namespace
}  // namespace test
