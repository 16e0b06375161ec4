// What a Save of the Purchase Order writes when others have changed its order since the form read it.

#include <memory>

#include <gmock/gmock.h>

#include "filler/connect/database/sample_database.h"
#include "filler/document/form/form.h"
#include "filler/document/host/commands.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "samples/link_design.h"
#include "tests/support/database.h"
#include "tests/support/filler.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Order 2002 with three lines, in the sample database or in a PostgreSQL database of the same name.
class OtherWriters : public testing::TestWithParam<Engine> {
protected:
    OtherWriters() {
        if (GetParam() == Engine::postgres) {
            server = std::make_unique<TestDatabase>(Engine::postgres);
            // The form's link names the sample data source, so the alias is what leads it to this
            // server. The script must run before the inserts below, which need its tables.
            server->addAlias(vireo::sampleDataSource);
            const platform::Path script = platform::programDirectory() / vireo::sampleDatabaseScript;
            server->run(platform::fromUtf8(platform::readFile(script).value()));
        } else {
            sample = std::make_unique<SampleDatabase>();
        }
        // Telephone and notes are left out, which is why later expectations show NULL for them
        // until someone stores a value.
        other().run(
            "INSERT INTO orders (order_number, buyer, department, supplier, terms) VALUES (2002, 'Ann', 'Nowhere "
            "dept', "
            "'Brassard Fasteners', 'Net 30')");
        other().run(
            "INSERT INTO order_lines VALUES (2002, 'B100', 'Brass screws', 43, 14.5), (2002, 'B220', 'Hinge', 10, "
            "3.85), (2002, 'P014', 'Notebook', 2, 9.75)");
    }

    /// Another user, on a connection of their own.
    DatabaseClient& other() { return server ? static_cast<DatabaseClient&>(*server) : *sample; }

    // Entering the number reads the order and its lines into rows 2 to 4. A failed ASSERT in here
    // leaves only this function, and the test itself goes on.
    void load() {
        app.newSampleForm("Purchase Order");
        app.enter("OrderNumber", "2002");
        ASSERT_EQ(app.value("Items_A2") + app.value("Items_A3") + app.value("Items_A4"), "B100B220P014");
    }
    void save() { app.form().fileName.empty() ? app.saveAs("Order.VFM") : app.command(vireo::command::save); }

    // There is no condition on the order number, so a second record written by mistake would show
    // up as a further row and fail the comparison.
    std::vector<std::string> order() { return other().rows("SELECT buyer, department, telephone, notes FROM orders"); }
    std::vector<std::string> lines() {
        return other().rows("SELECT item, description, quantity FROM order_lines ORDER BY item, quantity");
    }

    Filler app;
    std::unique_ptr<TestDatabase> server;
    std::unique_ptr<SampleDatabase> sample;
};

INSTANTIATE_TEST_SUITE_P(On, OtherWriters, everyEngine());

TEST_P(OtherWriters, KeepWhatTheyStoredInColumnsThatTheFormHasNotChanged) {
    load();
    // The form has read neither of these new values. Its save may write the buyer alone; writing
    // all its fields would put back the old department and an empty telephone.
    other().run("UPDATE orders SET telephone = '555-9999', department = 'Sales'");
    app.enter("Buyer", "Bea");
    save();
    EXPECT_THAT(order(), ElementsAre("Bea|Sales|555-9999|NULL"));

    // Now both sides have changed the same column: the form last stored Bea, the database holds Cy
    // and the form wants Dee. The save cannot settle that without asking.
    other().run("UPDATE orders SET buyer = 'Cy'");
    app.enter("Buyer", "Dee");
    // The message calls the field Buyer by its caption, "Ordered by *". The text stays the same
    // whichever value the other user stored, so it serves for both conflicts below.
    const std::string question =
        "In the database, the record of orders with order_number 2002 no longer holds what the form read or was "
        "opened with, where you have changed Ordered by *.";
    // An answer is set before the save that raises the question. No leaves Cy in the database, yet
    // the save counts as done and the form is no longer modified.
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith(question)));
    EXPECT_THAT(order(), ElementsAre("Cy|Sales|555-9999|NULL"));
    EXPECT_FALSE(app.form().modified) << "the form's file keeps the change";
    app.enter("Notes", "Ring first");
    save();
    EXPECT_THAT(order(), ElementsAre("Cy|Sales|555-9999|Ring first")) << "the answer holds while the database holds Cy";

    // Cyd is not the value that the earlier No was given for, so the question returns. Yes writes
    // the pending Dee together with the new notes.
    other().run("UPDATE orders SET buyer = 'Cyd'");
    app.enter("Notes", "Ring twice");
    app.answer("Yes");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith(question)));
    EXPECT_THAT(order(), ElementsAre("Dee|Sales|555-9999|Ring twice"));

    app.enter("Telephone", "555-0000");
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(testing::HasSubstr("where you have changed Telephone.")))
        << "the form has never shown 555-9999";

    // None of the saves above touched a line, so the lines must be as they were inserted.
    EXPECT_THAT(lines(), ElementsAre("B100|Brass screws|43", "B220|Hinge|10", "P014|Notebook|2"));

    // A record that is gone comes back only with a yes.
    other().run("DELETE FROM order_lines");
    other().run("DELETE FROM orders");
    // Buyer is edited so that the form has a change to store for the missing record. After a No,
    // neither the order nor its lines may be written.
    app.enter("Buyer", "Eve");
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith("You have changed the record of orders with order_number "
                                                           "2002, which is no longer in the database")));
    EXPECT_THAT(order(), IsEmpty());
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_P(OtherWriters, AReopenedFormWritesOnlyWhatChangesAfterItOpens) {
    load();
    save();
    app.command(vireo::command::closeForm);
    other().run("UPDATE orders SET telephone = '555-9999', notes = 'Ring first'");
    other().run("UPDATE order_lines SET quantity = 44 WHERE item = 'B100'");

    app.openForm("Order.VFM");
    // The reopened form shows the 43 from its file, not the 44 now in the database. As the user
    // does not edit that cell, the save below must leave the 44 alone.
    EXPECT_EQ(app.value("Items_C2"), "43");
    app.enter("Items_B3", "Stainless hinge");
    save();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_THAT(order(), ElementsAre("Ann|Nowhere dept|555-9999|Ring first"));
    EXPECT_THAT(lines(), ElementsAre("B100|Brass screws|44", "B220|Stainless hinge|10", "P014|Notebook|2"));

    // A form file that the database never got stores all that it shows.
    other().run("DELETE FROM order_lines");
    other().run("DELETE FROM orders");
    app.command(vireo::command::closeForm);
    // Nothing is edited after this opening, yet the save writes the whole order, because the
    // database has no record of it. The quantity is 43 again, as in the file, and telephone and
    // notes are NULL since the form never showed what the other user stored.
    app.openForm("Order.VFM");
    save();
    EXPECT_THAT(order(), ElementsAre("Ann|Nowhere dept|NULL|NULL"));
    EXPECT_THAT(lines(), ElementsAre("B100|Brass screws|43", "B220|Stainless hinge|10", "P014|Notebook|2"));
}

TEST_P(OtherWriters, ChangedAndDeletedLinesAreNeitherDoubledNorBroughtBack) {
    load();
    // The form still shows 43 for B100 while its own change is in the row of B220. The save must
    // neither write 43 back nor, finding no line with 43, insert a second B100.
    other().run("UPDATE order_lines SET quantity = 44 WHERE item = 'B100'");
    app.enter("Items_C3", "12");
    save();
    EXPECT_THAT(lines(), ElementsAre("B100|Brass screws|44", "B220|Hinge|12", "P014|Notebook|2"));

    // The form read B100 and has not changed it, so its absence is accepted without a question and
    // the save of another line does not restore it.
    other().run("DELETE FROM order_lines WHERE item = 'B100'");
    app.enter("Items_B3", "Stainless hinge");
    save();
    EXPECT_THAT(lines(), ElementsAre("B220|Stainless hinge|12", "P014|Notebook|2"));

    // A change of the same line: in another column it goes in beside it, in the same column the user decides.
    other().run("UPDATE order_lines SET description = 'Lab notebook' WHERE item = 'P014'");
    app.enter("Items_C4", "3");
    save();
    EXPECT_THAT(lines(), ElementsAre("B220|Stainless hinge|12", "P014|Lab notebook|3"));
    other().run("UPDATE order_lines SET quantity = 5 WHERE item = 'P014'");
    // The database holds 5, the form last stored 3 and now wants 6. The message quotes the line as
    // the form last knew it to be stored, hence 3 and Notebook instead of 6 and Lab notebook.
    app.enter("Items_C4", "6");
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessage(), StartsWith("In the database, a line of order_lines with order_number 2002 (P014, "
                                              "Notebook, 3, $9.75) no longer holds what the form read or was "
                                              "opened with, where you have changed Items_C4."));
    EXPECT_THAT(lines(), ElementsAre("B220|Stainless hinge|12", "P014|Lab notebook|5"));
    // Items_C4 still differs from the database, 6 against 5, but that pair has been answered, so
    // this save writes only the 13 and asks nothing.
    app.enter("Items_C3", "13");
    save();
    EXPECT_THAT(app.takeMessages(), IsEmpty()) << "the answer holds while the form and the database hold the same";
    // The message still says 3, because the 6 was declined and never stored.
    app.enter("Items_C4", "7");
    app.answer("Yes");
    save();
    EXPECT_THAT(app.takeMessage(), StartsWith("In the database, a line of order_lines with order_number 2002 (P014, "
                                              "Notebook, 3, $9.75) no longer holds"))
        << "another value is another question";
    EXPECT_THAT(lines(), ElementsAre("B220|Stainless hinge|13", "P014|Lab notebook|7"));

    // A line that is gone comes back only with a yes, and only that once.
    const auto gone = [](std::string_view quantity) {
        return "You have changed a line of order_lines with order_number 2002 (B220, Stainless hinge, " +
               std::string(quantity) + ", $3.85), which is no longer in the database";
    };
    other().run("DELETE FROM order_lines WHERE item = 'B220'");
    app.enter("Items_C3", "14");
    app.answer("Yes");
    save();
    EXPECT_THAT(app.takeMessage(), StartsWith(gone("13")));
    EXPECT_THAT(lines(), ElementsAre("B220|Stainless hinge|14", "P014|Lab notebook|7"));
    // The line came back with 14 after the Yes. Deleting it again must raise the question anew, as
    // that Yes covered only the earlier deletion.
    other().run("DELETE FROM order_lines WHERE item = 'B220'");
    app.enter("Items_C3", "15");
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessage(), StartsWith(gone("14")));
    EXPECT_THAT(lines(), ElementsAre("P014|Lab notebook|7"));
}

TEST_P(OtherWriters, TwoLinesAlikeStayTwo) {
    // This repeats the last line in every column, so its values alone cannot tell the two apart.
    // An UPDATE that matched on values would change both.
    other().run("INSERT INTO order_lines VALUES (2002, 'P014', 'Notebook', 2, 9.75)");
    app.newSampleForm("Purchase Order");
    app.enter("OrderNumber", "2002");
    ASSERT_EQ(app.value("Items_A5"), "P014");
    app.enter("Items_C5", "7");
    save();
    EXPECT_THAT(lines(), ElementsAre("B100|Brass screws|43", "B220|Hinge|10", "P014|Notebook|2", "P014|Notebook|7"));
    // Row 4 is the twin that still has quantity 2, and only its description may change. The result
    // is sorted by item and then quantity, so it comes before the one with 7.
    app.enter("Items_B4", "Squared notebook");
    save();
    EXPECT_THAT(lines(),
                ElementsAre("B100|Brass screws|43", "B220|Hinge|10", "P014|Squared notebook|2", "P014|Notebook|7"));
}

TEST_P(OtherWriters, AnEditBesideCharactersThatTheFieldCannotShowKeepsThem) {
    using namespace vireo::samples;
    // Of these characters the field can show the ó, as the byte F3, but not Ł, ź or the two
    // Chinese ones, which each appear as a question mark.
    other().run(vireo::SqlStatement("UPDATE orders SET notes = ").stored({"Łódź 中文"}));
    app.newForm(Template("Note")
                    .field("Order", integer())
                    .field("Note", text())
                    .link(Link(std::string(vireo::sampleDataSource), "orders")
                              .key("order_number", "Order")
                              .column("order_date")
                              .column("buyer")
                              .column("department")
                              .column("supplier_code")
                              .column("supplier")
                              .column("telephone")
                              .column("address")
                              .column("terms")
                              .column("needed_by")
                              .column("notes", "Note")));
    app.enter("Order", "2002");
    // The literal is split after \xF3 because the d that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(app.value("Note"),
              "?\xF3"
              "d? ??");
    // The edit is made by keystrokes instead of by setting the whole value, so that only the
    // characters at the end of the text change. The Tab moves out of the field before the save.
    const auto editNote = [&](int backspaces, std::string_view typed) {
        app.clickField("Note");
        app.press("End");
        if (backspaces > 0) app.press("Backspace", backspaces);
        app.type(typed);
        app.type("\t");
        save();
    };
    editNote(0, " end");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_THAT(order(), ElementsAre("Ann|Nowhere dept|NULL|Łódź 中文 end"));

    // " end" and the last character.
    app.answer("No");
    // Four of the backspaces remove " end" and the fifth removes 文, which is U+6587. The message
    // names only that one, since Ł, ź and 中 lie before the edit and are kept.
    editNote(5, "!");
    EXPECT_THAT(app.takeMessage(), StartsWith("You have changed Note, where the database holds characters that the "
                                              "field shows as \"?\". Saving your change replaces these of them: "
                                              "U+6587. Replace them?"));
    EXPECT_THAT(order(), ElementsAre("Ann|Nowhere dept|NULL|Łódź 中文 end"));

    app.answer("Yes");
    // The form still holds the edit that was declined, so this adds to it and the question comes
    // again. The typed question mark is stored as such, while the marks that stand for Ł, ź and 中
    // turn back into those characters.
    editNote(0, "?");
    EXPECT_THAT(app.takeMessage(), testing::HasSubstr("U+6587"));
    EXPECT_THAT(order(), ElementsAre("Ann|Nowhere dept|NULL|Łódź 中!?"));
}

}  // namespace
}  // namespace test
