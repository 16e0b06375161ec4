/*
 * Runs the Query Database dialog on forms linked to a table of people and follows the form through
 * the records that it finds. The fixture's helpers queue what happens in the dialog, and the query
 * command then opens it, turns the edited fields into conditions and asks its questions before a
 * record replaces typed values. The tests run once for each database engine, so what they expect
 * has to hold for all of them. The table starts with Ann Lee, Bob Lee and Cy Dorn under the ids 1
 * to 3.
 */
#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

constexpr int idOperators = 104, idValue = 201, idConditions = 207;

class QueryByForm : public LinkedFormTest {
protected:
    /// Announces the dialog, in which `work` comes before Query.
    void onQuery(Ui::Script work = {}) {
        // The handler runs after onQuery has returned, so it holds its own copy of `work`.
        app.onDialog("Query Database", [=, this](platform::Dialog& dialog) {
            if (work) work(dialog);
            app.clickButton(dialog, "Query");
        });
    }

    // Picks the line first, since the relation and the value apply to the chosen line, and Change
    // then takes them over. An empty value leaves the box untouched, as IS NULL needs, where the
    // box is disabled.
    void change(platform::Dialog& dialog, std::string_view line, std::string_view relation, std::string_view value) {
        app.choose(dialog[idConditions], line);
        app.choose(dialog[idOperators], relation);
        if (!value.empty()) app.fill(dialog[idValue], value);
        app.clickButton(dialog, "Change");
    }

    std::string nameAfter(int command) {
        app.command(command);
        return app.value("Name");
    }
};

INSTANTIATE_TEST_SUITE_P(On, QueryByForm, everyEngine());

TEST_P(QueryByForm, StepsThroughWhatItFinds) {
    app.newForm(person());
    app.enter("Name", "Lee");
    onQuery([](platform::Dialog& dialog) { EXPECT_EQ(dialog[idConditions].itemText(1), "name LIKE Lee"); });
    // Declines the list, which leaves the form on the first record found.
    app.answer("No");
    EXPECT_EQ(nameAfter(command::query), "Ann Lee");
    EXPECT_EQ(app.takeMessage(), "More than One Record was found.  Choose from List?");

    // Stepping stops at both ends and does not wrap around: back from the first record stays on
    // Ann Lee, and on from the last stays on Bob Lee.
    EXPECT_EQ(nameAfter(command::previousRecord), "Ann Lee");
    EXPECT_EQ(nameAfter(command::nextRecord), "Bob Lee");
    EXPECT_EQ(nameAfter(command::nextRecord), "Bob Lee");
    EXPECT_EQ(nameAfter(command::previousRecord), "Ann Lee");
    // A step counts as one change, so undo brings back the whole record that was shown before, its
    // id included.
    EXPECT_EQ(nameAfter(command::undo), "Bob Lee");
    EXPECT_EQ(app.value("Id"), "2");
}

TEST_P(QueryByForm, EnterRunsTheQueryAfterAConditionChanged) {
    app.newForm(person());
    app.enter("Name", "Bob");
    app.enter("Pay", "99");
    app.onDialog("Query Database", [&](platform::Dialog& dialog) {
        // Takes the pay line by its position and clears it, so the typed 99 stops being a
        // condition and becomes a change that the query would lose.
        app.choose(dialog[idConditions], dialog[idConditions].itemText(3));
        app.clickButton(dialog, "Clear");
        change(dialog, "name LIKE Bob", "LIKE", "Bob%");
        app.press("Enter");
    });
    app.answer("Cancel");
    app.command(command::query);
    EXPECT_EQ(app.takeMessage(),
              "You have changed Pay since the record was read, and another record is to take its "
              "place. Save the form first?\n\nYes saves it and goes on, No lets your changes go, "
              "and Cancel keeps them to edit on.")
        << "the name is what the query looks for, but the pay is not";
    EXPECT_EQ(app.value("Name") + " " + app.value("Pay"), "Bob 99.00");
}

TEST_P(QueryByForm, SaysWhyItFindsNothing) {
    app.newForm(person().field("Plain"));
    app.command(command::query);
    EXPECT_EQ(app.takeMessage(), "Cannot do Query - Need to Edit a Field First");

    // Taken as plain text this matches nobody. If its quotes ended the SQL literal, the condition
    // would hold for all rows and a record would be found.
    app.enter("Name", "' OR ''='");
    onQuery();
    app.command(command::query);
    EXPECT_EQ(app.takeMessage(), "No Records Found for Query");

    // The field edited last decides which link is queried, and Plain has none. The message comes
    // in place of the dialog, so no handler is queued.
    app.clickField("Plain");
    app.type("x");
    app.command(command::query);
    EXPECT_EQ(app.takeMessage(), "Cannot do Query - No Database Links to Last Field Edited");
}

TEST_P(QueryByForm, TheDialogChangesTheConditions) {
    office.run("UPDATE people SET hired = '2020-05-06' WHERE id > 1");
    app.newForm(person());
    app.enter("Name", "Ann");
    onQuery([&](platform::Dialog& dialog) {
        // No line has been chosen yet, so Change has nothing to work on and beeps.
        app.clickButton(dialog, "Change");
        EXPECT_EQ(app.takeBeeps(), 1);
        app.choose(dialog[idConditions], "<pay>");
        app.press("Alt+O");
        app.press("Alt+Down");
        app.press("Down");
        app.press("Enter");
        ASSERT_TRUE(dialog.isShown()) << "Return in the open list of operators only takes one";
        app.choose(dialog[idConditions], "name LIKE Ann");
        app.clickButton(dialog, "Clear");
        change(dialog, "<notes>", "IS NULL", "");
        EXPECT_FALSE(dialog[idValue].isEnabled());
        change(dialog, "<hired>", ">", "1/1/2020");
        change(dialog, "<pay>", "=", "25");
        // The relation is taken but the value is not a number, so one message comes up and the
        // line keeps its 25.
        change(dialog, "pay = 25", "<", "1 OR 1 = 1");
        EXPECT_EQ(app.takeMessages().size(), 1u);
        EXPECT_EQ(dialog[idConditions].itemText(3), "pay < 25");
    });
    // Bob is the one record that meets all three conditions: no notes, hired in 2020 and paid 20,
    // where Cy gets 30. With a single match there is no question about a list, and this answer
    // goes to the one about the typed name.
    app.answer("No");
    EXPECT_EQ(nameAfter(command::query), "Bob Lee");
    EXPECT_THAT(app.takeMessage(), HasSubstr("You have changed Name since")) << "it is no condition any more";
}

TEST_P(QueryByForm, WarnsBeforeItListsMoreThanFiftyRecords) {
    // Adds 48 people to the three already there, which makes 51, one more than the limit.
    for (int id = 4; id <= 51; ++id)
        office.run("INSERT INTO people (id, name) VALUES (" + std::to_string(id) + ", 'Temp')");
    app.newForm(person());
    app.enter("Name", "x");
    for (const bool many : {true, false}) {
        onQuery([&](platform::Dialog& dialog) { app.clickButton(dialog, "Clear All"); });
        // The typed name is no condition, and goes. What was read goes without a question.
        if (many) app.answer("No");
        app.answer("Yes");
        if (many) app.answer("Yes");
        app.onDialog("Choose Record From Query",
                     [&](platform::Dialog& dialog) { app.choose(dialog[100], dialog[100].itemText(1), true); });
        EXPECT_EQ(nameAfter(command::query), "Bob Lee");
        EXPECT_EQ(app.takeMessages().size(), many ? 3u : 1u);
        // The list sets the position as well as the record: Bob was its second line, so the next
        // record is the third.
        EXPECT_EQ(nameAfter(command::nextRecord), "Cy Dorn");
        // Leaves exactly 50 for the second round, in which the warning must not appear.
        office.run("DELETE FROM people WHERE id = 51");
    }
}

TEST_P(QueryByForm, FillsATableWhoseRowsAreWrittenByTheirOwnKeys) {
    app.newForm(Template("Staff")
                    .table("T", {.columns = {{"Id", integer()}, {"Name", text()}}, .rows = 3})
                    .link(Link(office.name, "people").key("id", "T_A2").column("name", "T_B2").rows(3)));
    app.enter("T_B2", "Lee");
    onQuery();
    app.answer("No");
    // Goes to the last question, whether to fill the table. Both people named Lee then take a row,
    // Bob the second.
    app.answer("Yes");
    app.command(command::query);
    EXPECT_EQ(app.takeMessages().back(), "More than one Record Found.  Fill table with greater than one record?");
    EXPECT_EQ(app.value("T_B3"), "Bob Lee");

    // Bob's row still carries key 2, so his record is updated, while key 4 is new and is inserted.
    // Cy was not among the records found and must stay as he is.
    app.enter("T_B3", "Rob");
    app.enter("T_A4", "4");
    app.enter("T_B4", "Di");
    save();
    EXPECT_THAT(names(), ElementsAre("Ann Lee", "Rob", "Cy Dorn", "Di"));
}

}  // namespace
}  // namespace test
