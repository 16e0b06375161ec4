/*
 * Checks when the scripts of a form run, in what order and with what effect on its values. Scripts
 * print a word as they run, so the messages taken after an entry give the order of events, and
 * taking them clears the list for the next step. An edit raises one event as it starts and another
 * if it changed the value, after which the formulas that read the field run, each followed by
 * those that read its result. The later tests use the sample forms, whose own scripts calculate,
 * propose and refuse entries.
 */
#include "filler/document/form/page.h"
#include "filler/document/tables/table.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

using Events = ScriptedFormTest;

// Ends in a newline so that more statements can follow. The text goes into a quoted string of the
// script as it is, so it must not contain a quotation mark.
std::string say(const std::string& text) {
    return "Print \"" + text + "\"\n";
}

// First takes the edit when the form opens, so that A's event is not raised until a test goes
// there.
Template doubling() {
    return Template("Double")
        .field("First")
        .field("A", anyValue().beforeEdit(say("before A")).afterEdit(say("after A")))
        .field("Other")
        .field("B", anyValue().formula(say("formula B") + "B.Value = A.Value * 2"));
}

TEST_F(Events, AnEntryRaisesItsEventsAndThenTheFormulasThatReadIt) {
    app.newForm(doubling());
    app.enter("A", "4");
    EXPECT_THAT(app.takeMessages(), ElementsAre("before A", "after A", "formula B"));
    EXPECT_EQ(app.value("B"), "8");
    EXPECT_EQ(app.fieldInEdit(), "Other");

    app.enter("A", "4");
    // The same value entered again is no change, so neither the second event nor the formula runs.
    EXPECT_THAT(app.takeMessages(), ElementsAre("before A"));

    // Opening the file runs no formula. The entry that follows shows that the scripts work after
    // being read back, and that a click ends an edit just as a Tab does.
    app.saveAndReopen();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    app.type("\t5");
    app.clickField("First");
    EXPECT_THAT(app.takeMessages(), ElementsAre("before A", "after A", "formula B"));
    EXPECT_EQ(app.value("B"), "10");
    EXPECT_EQ(app.fieldInEdit(), "First");
}

TEST_F(Events, FormulasRunDepthFirstAndNotForTheFieldsThatTheyOnlySet) {
    app.newForm(Template("Tree")
                    .field("A")
                    .field("B", anyValue().formula(say("B") + "B.Value = A.Value\nNote.Value = 1"))
                    .field("C", anyValue().formula(say("C") + "C.Value = A.Value"))
                    .field("D", anyValue().formula(say("D") + "Source.Value = C.Value"))
                    .field("Note"));
    app.enter("A", "1");
    // C and B both read A, and C goes first. D reads C, so it runs straight after C and before B,
    // which is what depth first means here.
    EXPECT_THAT(app.takeMessages(), ElementsAre("C", "D", "B"));
    // B's formula sets Note but does not read it, so changing Note runs nothing.
    app.enter("Note", "2");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
}

TEST_F(Events, AChainOfTwoHundredFormulasRunsToItsEnd) {
    Template chain = Template("Chain").field("N0");
    for (int i = 1; i <= 200; ++i) {
        chain.field("N" + std::to_string(i),
                    anyValue().formula("Source.Value = N" + std::to_string(i - 1) + ".Value + 1"));
    }
    app.newForm(chain);
    app.type("1\t");
    // Starts at 1, and each of the 200 formulas adds 1. Every formula sets off the next, so this
    // depth must not be taken for an endless cycle.
    EXPECT_EQ(app.value("N200"), "201");
}

TEST_F(Events, ACycleEndsQuietlyWhenItSettlesAndElseWithOneError) {
    const auto cycle = [](const std::string& step) {
        // A reads both B and C, and both read A, so there are two ways round. Adding and
        // subtracting C leaves the sum alone but makes the formula depend on C.
        return Template("Cycle")
            .field("A", anyValue().formula("A.Value = B.Value + C.Value - C.Value" + step))
            .field("B", anyValue().formula("B.Value = A.Value"))
            .field("C", anyValue().byDefault("0").formula("If Not IsNull(A.Value) Then C.Value = A.Value"));
    };
    app.newForm(Template("Settles")
                    .field("A", anyValue().formula("A.Value = B.Value"))
                    .field("B", anyValue().formula("B.Value = A.Value")));
    // A gives B 3, and B gives A the 3 it already has. Nothing changes, so the cycle stops there.
    app.type("3\t");
    EXPECT_EQ(app.value("B"), "3");

    // With 1 added on each way round, the values never settle. The exact match demands a single
    // error although there are two cycles, and scripts must still run afterwards.
    app.newForm(cycle(" + 1"));
    app.enter("B", "1");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("Out of stack space")));
    EXPECT_THAT(run(say("still running")), ElementsAre("still running"));
}

TEST_F(Events, TheFormsOwnScriptsRunAtTheirMoments) {
    app.newForm(Template("Life")
                    .field("A")
                    .script(FormScript::declarations, "Dim Saves As Integer")
                    .procedures("Sub Terminate\n" + say("terminate") + "End Sub")
                    .script(FormScript::newForm, "Print \"new \" & Source.TemplateName")
                    .script(FormScript::open, "Print \"open \" & Source.Name")
                    .script(FormScript::save, "Saves = Saves + 1\nA.Value = Saves")
                    .script(FormScript::close, say("close")));
    app.saveAndReopen();
    // Saving prints nothing, but its script sets A to 1. Close comes before terminate, and the
    // form read back raises open and not the event for a new form.
    EXPECT_THAT(app.takeMessages(), ElementsAre("new Life", "close", "terminate", "open Saved"));
    // Found in the reopened form, so the save script ran before the file was written.
    EXPECT_EQ(app.value("A"), "1");
    app.pick(command::closeForm);
    app.takeMessages();
}

TEST_F(Events, RowsThatATableGainsShareTheScriptsOfTheirModel) {
    // Source stands for the field that raised the event, so one script serves every row.
    const Field capitals = text().afterEdit("Source.Value = UCase$(Source.Value)");
    app.newForm(Template("Codes").table("Codes", {.columns = {{"", capitals}}, .grows = true}));
    app.type("ab\tcd\t");
    app.saveAndReopen();
    app.enter("Codes_A3", "ef");
    EXPECT_EQ(app.value("Codes_A1") + app.value("Codes_A2") + app.value("Codes_A3"), "ABCDEF");
}

TEST_F(Events, FormulaFollowsATotalThatAddedRowsHaveMovedDown) {
    app.newForm(Template("Sums")
                    .field("Twice", integer().disabled().formula("Source.Value = 2 * Costs_A2.Value"))
                    .table("Costs", {.columns = {{"", integer()}}, .grows = true, .columnTotals = true}));
    app.type("2\t3\t");
    // The total is now 5 and has moved down, while A2 holds the entry 3. Following the name would
    // give 6, following the total gives 10. With 4 more it is 9, and Twice is 18.
    EXPECT_EQ(app.value("Twice"), "10");
    app.saveAndReopen();
    app.enter("Costs_A3", "4");
    EXPECT_EQ(app.value("Twice"), "18");
}

TEST_F(Events, ARunTimeErrorIsShownAndTheEntryStays) {
    app.newForm(Template("Faulty").field("A", anyValue().afterEdit("Print 1 / (A.Value - 2)")).field("B"));
    app.type("2\t");
    // An entry of 2 makes the divisor zero. The message names the procedure and a position in it.
    EXPECT_THAT(app.takeMessage(), testing::MatchesRegex("AFTERA\\+[0-9]+: Division by zero"));
    EXPECT_EQ(app.value("A"), "2");
    EXPECT_EQ(app.fieldInEdit(), "B");
}

TEST_F(Events, ThePurchaseOrderCalculatesAtOnceAndOneUndoTakesAllBack) {
    app.newSampleForm("Purchase Order");
    app.enter("Items_D2", "2.50");
    app.enter("Items_C2", "4");
    EXPECT_EQ(app.value("Items_E2"), "$10.00");
    // 4 times 2.50 makes 10.00 for the row, and the total in E14 follows in the same entry.
    EXPECT_EQ(app.value("Items_E14"), "$10.00");

    app.enter("Items_C2", "6");
    EXPECT_EQ(app.value("Items_E14"), "$15.00");
    // One undo takes back the entry together with the two amounts that the scripts derived from
    // it.
    app.pick(command::undo);
    EXPECT_EQ(app.value("Items_C2"), "4");
    EXPECT_EQ(app.value("Items_E2"), "$10.00");
    EXPECT_EQ(app.value("Items_E14"), "$10.00");

    // The handler has to be in place before the menu item is picked, as the script waits for the
    // dialog. 10 percent off 10.00 leaves 9.00.
    app.onDialog("Discount", [&](platform::Dialog& dialog) {
        app.fill(*app.controls(dialog, platform::ControlKind::edit).at(0), "10");
        app.clickButton(dialog, "OK");
    });
    app.pick("Form|Take Off a Discount");
    EXPECT_EQ(app.value("Items_E14"), "$9.00");

    app.enter("OrderDate", "3/14/2027");
    app.clickField("Notes");
    clickButton("On to delivery");
    EXPECT_EQ(app.fieldInEdit(), "NeededBy");
    // One day before the date of the order, so the form's script objects.
    app.type("3/13/2027\t");
    EXPECT_EQ(app.takeMessage(), "The goods are needed before the date of the order.");
    app.clickField("ApprovedOn");
    EXPECT_NE(app.editText(), "");
}

TEST_F(Events, TheOtherSamplesProposeALastDayAndCountWorkingDays) {
    app.newSampleForm("Expense Report");
    app.enter("FirstDay", "3/12/2027");
    // The next edit already holds the first day as a proposal, before anything is typed.
    EXPECT_EQ(app.editText(), app.value("FirstDay"));

    app.newSampleForm("Leave Request");
    app.enter("FirstDay", "3/12/2027");
    app.enter("LastDay", "3/16/2027");
    // March 12, 2027 is a Friday and March 16 a Tuesday, so the weekend between them is left out.
    EXPECT_EQ(app.value("WorkingDays"), "3.0");
}

TEST_F(Events, TheExpenseReportTakesNoMoreThanItsPageShows) {
    app.newSampleForm("Expense Report");
    app.enter("Employee", "Ann Lee");
    app.enter("StaffNumber", "10482");
    // Far more wide letters than the field has room for, so the entry must be cut short.
    app.enter("Purpose", std::string(80, 'W'));
    EXPECT_LT(app.value("Purpose").size(), 40u);

    // Rows 2 to 18 are 17 expenses of 1 each, hence the total of $17.00. The last of them brings
    // up the message, and the row after it is disabled, which must also hold once the form is read
    // back.
    for (int row = 2; row <= 18; ++row) app.enter("Expenses_D" + std::to_string(row), "1");
    EXPECT_EQ(app.takeMessage(), "This is the last expense that fits. For more, start another report.");
    EXPECT_FALSE(app.field("Expenses_A19").enabled);
    app.saveAndReopen();
    EXPECT_TRUE(app.field("Expenses_D18").enabled);
    EXPECT_FALSE(app.field("Expenses_D19").enabled);
    const FORMFIELD& total = app.field("Expenses_D20");
    EXPECT_EQ(app.value("Expenses_D20"), "$17.00");
    // The total is the lowest part checked, and it must still end within the printable part of its
    // page.
    EXPECT_LT(total.getRegion(true).bottom, total.GETPAGE()->printableHeight());
}

}  // namespace
}  // namespace test
