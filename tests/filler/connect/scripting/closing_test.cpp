// A script that closes its own form while the program is in the middle of something else with it.

#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

// Ends in a newline, so statements can be appended directly. The search is by template name, so a
// script that starts with this works only while a form made from "Shy" is open.
const std::string thisForm = "Dim This As FORM\nSet This = FindFormWithTemplate(\"Shy\")\n";

/// The parameter holds the statements that close the form.
class ClosingScripts : public ScriptedFormTest, public testing::WithParamInterface<const char*> {
protected:
    /// Saves first, so that nothing is asked, and goes on using the form afterwards.
    std::string closing() const {
        // The save comes before the closing statements because an unsaved form would raise a
        // question. Print comes after them and reads the name through This, so its message appears
        // only if the script runs on to its end and This still answers once the form has closed.
        return thisForm + "This.SaveAs \"" + app.path("Shy.VFM").stored() + "\"\n" + GetParam() +
               "\nPrint \"still \" & This.TemplateName";
    }

    // First stands before A so that one Tab starts the edit of A. Last is a place to click on the
    // same page, and the second page gives the next page command somewhere to go.
    void open(Field field) {
        app.newForm(Template("Shy").field("First").field("A", std::move(field)).field("Last").page().field("Far"));
    }

    // The match is exact, so a question or an error message would fail it as well as a missing
    // "still Shy".
    void expectClosed() {
        EXPECT_THAT(app.takeMessages(), ElementsAre("still Shy"));
        EXPECT_FALSE(app.hasForm());
    }
};

// The form closes directly, or with events handled before the script goes on, or through the menu
// keys Alt+F and C, which TRUE makes the script wait for.
INSTANTIATE_TEST_SUITE_P(By, ClosingScripts,
                         testing::Values("This.Close", "This.Close\nYield", "SendKeys \"%fc\", TRUE"));

TEST_P(ClosingScripts, BeforeAnEdit) {
    open(anyValue().beforeEdit(closing()));
    app.type("\t");
    expectClosed();

    open(anyValue().beforeEdit(closing()));
    app.clickField("A");
    expectClosed();

    // A is the only field here, so its edit starts as the form opens, and the script closes the
    // form while it is still being set up.
    app.newForm(Template("Shy").field("A", anyValue().beforeEdit(closing())));
    expectClosed();
}

TEST_P(ClosingScripts, AfterAnEditHoweverThatEnds) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Tab", [&] { app.type("\t"); }},
        {"click", [&] { app.clickField("Last"); }},
        {"next page", [&] { app.pick(command::nextPage); }},
        {"save", [&] { app.pick(command::save); }},
        {"close", [&] { app.pick(command::closeForm); }},
        {"close all", [&] { app.pick(command::closeAll); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Every ending needs a new form, since the one before has closed.
        open(anyValue().afterEdit(closing()));
        // The Tab moves from First to A, and the 1 changes it. An edit that changes nothing would
        // not raise the script.
        app.type("\t1");
        end();
        expectClosed();
    }
}

TEST_P(ClosingScripts, AfterAChoice) {
    for (Field choices : {checkBoxes({"One", "Two"}), radioButtons({"One", "Two"})}) {
        open(choices.afterEdit(closing()));
        // The click is itself the edit, so no Tab is needed to raise the script.
        app.clickChoice("A", 1);
        expectClosed();
    }
    for (Field list : {listBox({"One", "Two"}), comboBox({"One", "Two"})}) {
        open(list.afterEdit(closing()));
        app.choose(app.listOf("A"), "Two");
        expectClosed();
    }
}

TEST_P(ClosingScripts, InAFormulaAGrowingTableOrAMenuItem) {
    // The formula reads First, so entering 1 there runs it. It writes to A before it closes the
    // form that holds both fields.
    open(anyValue().formula("A.Value = First.Value\n" + closing()));
    app.type("1\t");
    expectClosed();

    const Field cell = anyValue().afterEdit(closing());
    app.newForm(Template("Shy").table("Rows", {.columns = {{"", cell}}, .grows = true}));
    // The Tab that ends the edit in the last row also makes the table grow, so the form closes
    // while a row is due.
    app.type("1\t");
    expectClosed();

    app.newForm(Template("Shy").field("A").menuItem("&Tools", "Leave", "&Leave", closing()));
    app.pick("Tools|Leave");
    expectClosed();
}

using ClosingForms = ScriptedFormTest;

TEST_F(ClosingForms, AnEditThatEndsBecauseAnotherFormOpensMayCloseItsForm) {
    const std::string script = thisForm + "This.SaveAs \"" + app.path("Shy.VFM").stored() + "\"\nThis.Close";
    app.newForm(Template("Shy").field("A", anyValue().afterEdit(script)));
    app.type("1");
    // A is still in edit here. Opening Other ends that edit, so Shy closes halfway through the
    // opening of another form. Only one title may remain, and the keys typed next must reach B.
    app.newForm(Template("Other").field("B"));
    EXPECT_EQ(app.titles().size(), 1U);
    app.type("2\t");
    EXPECT_EQ(app.value("B"), "2");
}

TEST_F(ClosingForms, TheFormsOwnScriptsMayCloseIt) {
    app.newForm(Template("Shy").field("A").script(FormScript::save, "Source.Close"));
    app.type("1\t");
    app.saveAs("Shy.VFM");
    EXPECT_FALSE(app.hasForm());

    // Source.Close runs while the form is already closing. Were the close script raised again by
    // it, "closing" would be printed more than once.
    app.newForm(Template("Again").field("A").script(FormScript::close, "Source.Close\nPrint \"closing\""));
    app.pick(command::closeForm);
    EXPECT_THAT(app.takeMessages(), ElementsAre("closing"));
    EXPECT_FALSE(app.hasForm());

    // The open script does not run for a new form, only for one read from a file, hence the
    // reopening.
    app.newForm(Template("Brief").field("A").script(FormScript::open, "Source.Close"));
    app.saveAndReopen();
    EXPECT_FALSE(app.hasForm());
}

TEST_F(ClosingForms, UnsavedEntriesAreAskedAboutAndCancelKeepsTheForm) {
    app.newForm(Template("Shy").field("A", anyValue().afterEdit(thisForm + "This.Close")).field("B"));
    // The answer is set before the Tab, because the question comes up while the keys are still
    // being handled.
    app.answer("Cancel");
    app.type("1\t");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("before closing?")));
    app.enter("B", "2");
    EXPECT_EQ(app.value("A") + app.value("B"), "12");
}

}  // namespace
}  // namespace test
