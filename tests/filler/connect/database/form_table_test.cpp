#include "filler/connect/database/field_values.h"
#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// Three rows show the five lines of an order. The form does not know their last column.
class FormTable : public LinkedFormTest {
protected:
    FormTable() {
        office.run("CREATE TABLE lines (ord INTEGER, item VARCHAR(8), qty INTEGER CHECK (qty < 100), remark TEXT)");
        office.run(
            "INSERT INTO lines VALUES (1, 'a', 1, 'ra'), (1, 'b', 2, 'rb'), (1, 'c', 3, 'rc'), (1, 'd', 4, 'rd'), "
            "(1, 'e', 5, 're'), (2, 'z', 9, 'rz')");
        before = lines();
        app.newForm(Template("Order")
                        .field("Order", integer())
                        .table("T", {.columns = {{"Item", text()}, {"Qty", integer()}}, .rows = 3, .scrollBar = true})
                        .link(Link(office.name, "lines")
                                  .key("ord", "Order")
                                  .column("item", "T_A2")
                                  .column("qty", "T_B2")
                                  .rows(3)));
        app.enter("Order", "1");
    }

    std::vector<std::string> lines() { return office.rows("SELECT * FROM lines ORDER BY ord, item, qty"); }
    std::string shownItems() { return app.value("T_A2") + app.value("T_A3") + app.value("T_A4"); }
    void scroll(platform::ScrollCode code) {
        app.scroll(*app.controls(app.display(), platform::ControlKind::verticalScrollBar).at(0),
                   platform::Orientation::vertical, code);
    }

    std::vector<std::string> before;
};

INSTANTIATE_TEST_SUITE_P(On, FormTable, everyEngine());

TEST_P(FormTable, SavingKeepsTheRecordsAndColumnsThatItDoesNotShow) {
    EXPECT_EQ(shownItems(), "abc");
    app.enter("T_B2", "11");
    app.enter("T_A3", "");
    app.enter("T_B3", "");
    office.run("INSERT INTO lines VALUES (1, 'f', 6, 'theirs')");
    for (int times = 0; times < 2; ++times) {
        save();
        EXPECT_THAT(lines(), ElementsAre("1|a|11|ra", "1|c|3|rc", "1|d|4|rd", "1|e|5|re", "1|f|6|theirs", "2|z|9|rz"));
    }
}

TEST_P(FormTable, EditsSurviveScrollingAndReopening) {
    app.enter("T_B2", "11");
    scroll(platform::ScrollCode::lineDown);
    EXPECT_EQ(shownItems(), "bcd");
    app.enter("T_B4", "44");
    app.saveAndReopen();
    app.enter("T_B2", "22");
    save();
    EXPECT_THAT(lines(), ElementsAre("1|a|11|ra", "1|b|22|rb", "1|c|3|rc", "1|d|44|rd", "1|e|5|re", "2|z|9|rz"));
}

TEST_P(FormTable, AnotherKeyBringsItsOwnRecordsAndAnEmptyOneWritesNothing) {
    app.enter("Order", "2");
    EXPECT_EQ(shownItems(), "z");
    save();
    app.enter("Order", "");
    save();
    EXPECT_EQ(lines(), before);

    app.enter("Order", "3");
    EXPECT_EQ(shownItems(), "") << "order 2's line is not order 3's";
    save();
    EXPECT_EQ(lines(), before);
}

TEST_P(FormTable, AKeyWithoutRecordsKeepsTheRowsThatWereTypedOrChanged) {
    scroll(platform::ScrollCode::lineDown);
    app.enter("T_B3", "33");
    app.enter("Order", "3");
    EXPECT_EQ(app.value("T_A3") + "/" + shownItems(), "c/c");
    app.command(command::undo);
    EXPECT_EQ(app.value("Order") + shownItems(), "1bcd") << "the key and what it took away are one step";
    app.enter("Order", "3");
    EXPECT_EQ(shownItems(), "c") << "rows that Undo brought back are still order 1's";
    save();
    before.push_back("3|c|33|NULL");
    EXPECT_EQ(lines(), before);
}

TEST_P(FormTable, UndoOfTheKeyBringsBackItsLinesOnce) {
    app.enter("Order", "2");
    app.command(command::undo);
    EXPECT_EQ(shownItems(), "abc");
    app.enter("T_B2", "11");
    save();
    before[0] = "1|a|11|ra";
    EXPECT_EQ(lines(), before);
}

TEST_P(FormTable, ARefusedLineLeavesAllTheOldOnes) {
    app.enter("T_B2", "11");
    app.enter("T_B4", "100");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("UPDATE lines SET ord = 1, qty = 100 WHERE")));
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(app.form().modified);
    EXPECT_EQ(app.form().fileName, app.path("Saved.VFM")) << "the file was written all the same";

    app.enter("T_B4", "99");
    save();
    EXPECT_THAT(lines(), ElementsAre("1|a|11|ra", "1|b|2|rb", "1|c|99|rc", "1|d|4|rd", "1|e|5|re", "2|z|9|rz"));
}

TEST_P(FormTable, RecordsThatCouldNotBeReadAreNotDeleted) {
    app.enter("Order", "2");
    office.run("ALTER TABLE lines RENAME TO away");
    app.enter("Order", "1");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("SELECT")));
    office.run("ALTER TABLE away RENAME TO lines");
    save();
    EXPECT_THAT(lines(), testing::IsSupersetOf(before));
}

TEST_P(FormTable, AFormFromElsewhereAsksOnceForEachTableUntilItsWindowCloses) {
    office.run("CREATE TABLE notes (ord INTEGER, note VARCHAR(8))");
    app.newForm(
        Template("Mailed")
            .field("Order", integer())
            .field("Note", text())
            .table("T", {.columns = {{"Item", text()}, {"Qty", integer()}}, .rows = 3})
            .link(Link(office.name, "lines").key("ord", "Order").column("item", "T_A2").column("qty", "T_B2").rows(3))
            .link(Link(office.name, "notes").key("ord", "Order").column("note", "Note")));
    app.enter("Order", "1");
    app.form().includeTemplate = true;
    ASSERT_TRUE(app.form().writeCopy(app.path("Mailed.VFM")));
    app.answer("No");
    app.command(command::closeForm);
    EXPECT_THAT(app.takeMessage(), HasSubstr("before closing?"));
    app.openForm("Mailed.VFM");
    const std::string question = "This form comes from outside your forms folders. Let it change the table ";
    const auto notes = [&] { return office.rows("SELECT * FROM notes"); };

    app.answer("No");
    app.answer("Yes");
    for (const std::string entry : {"11", "12"}) {
        app.enter("T_B2", entry);
        app.enter("Note", "n" + entry);
        save();
        EXPECT_EQ(lines(), before) << "No holds for every save";
        EXPECT_THAT(notes(), ElementsAre("1|n" + entry)) << "and so does Yes";
    }
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(question + "lines in " + office.name + "?", question + "notes in " + office.name + "?"));
    EXPECT_FALSE(app.form().modified);

    app.command(command::closeForm);
    app.openForm("Mailed.VFM");
    app.answer("Yes");
    app.answer("No");
    app.answer("Yes");
    app.enter("T_B2", "13");
    app.enter("Note", "n13");
    save();
    save();
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(HasSubstr("table lines"), HasSubstr("table notes"), HasSubstr("a line of lines")))
        << "a window of its own asks again, and the database never held what the file shows";
    EXPECT_EQ(lines().front(), "1|a|13|ra");
    EXPECT_THAT(notes(), ElementsAre("1|n12"));
}

TEST_P(FormTable, AChangedCellReplacesALongerTextOnlyAfterAYes) {
    const std::string remark = std::string(longestFieldText, 'r') + " and more";
    const auto remarks = [&] { return office.rows("SELECT remark FROM lines WHERE ord = 1 ORDER BY item"); };
    office.run("DELETE FROM lines WHERE ord = 1");
    office.run(SqlStatement("INSERT INTO lines VALUES (1, 'a', 1, 'ra'), (1, 'b', 2, ")
                   .text(remark)
                   .write("), (1, 'c', 3, 'rc'), (1, 'd', 4, 'rd'), (1, 'e', 5, ")
                   .text(remark)
                   .write(")"));
    app.newForm(Template("Remarks")
                    .field("Order", integer())
                    .table("T", {.columns = {{"Item", text()}, {"Remark", text().multiLine()}}, .rows = 3})
                    .link(Link(office.name, "lines")
                              .key("ord", "Order")
                              .column("item", "T_A2")
                              .column("qty")
                              .column("remark", "T_B2")
                              .rows(3)));
    app.enter("Order", "1");
    EXPECT_THAT(app.takeMessage(), HasSubstr("T_B3 shows only the first"));
    app.enter("T_A2", "aa");
    save();
    EXPECT_TRUE(remarks() == std::vector<std::string>({"ra", remark, "rc", "rd", remark}));

    app.clickField("T_B3");
    app.press("Ctrl+Home");
    app.press("Del");
    app.type("\t");
    app.answer("Yes");
    save();
    EXPECT_THAT(app.takeMessage(), HasSubstr("You have changed T_B3"));
    const std::string changed = remark.substr(1, longestFieldText - 1);
    EXPECT_TRUE(remarks() == std::vector<std::string>({"ra", changed, "rc", "rd", remark}));
}

TEST_P(FormTable, RecordsMayRunAlongARow) {
    const Link across = Link(office.name, "lines")
                            .key("ord", "Order")
                            .column("item", "T_A1")
                            .column("qty", "T_A2")
                            .rows(2)
                            .with([](DBTABLE& table) {
                                for (const Owned<DBATTRIBUTE>& column : table.attributes) column->runsAcross = true;
                            });
    app.newForm(Template("Across").field("Order", integer()).table("T", {.columns = {{}, {}}, .rows = 2}).link(across));
    app.enter("Order", "1");
    EXPECT_EQ(app.value("T_A1") + app.value("T_B1"), "ab");
    app.enter("T_B2", "22");
    save();
    before[1] = "1|b|22|rb";
    EXPECT_EQ(lines(), before);
}

/// The order's lines as the Purchase Order links them: an item code also looks up its text, in the same cells.
class FormTableWithLookUp : public FormTable {
protected:
    FormTableWithLookUp() {
        office.run("CREATE TABLE catalog (code VARCHAR(8) PRIMARY KEY, text VARCHAR(20))");
        office.run("INSERT INTO catalog VALUES ('a', 'catalog a'), ('b', 'catalog b'), ('d', 'catalog d')");
        app.newForm(
            Template("Looked Up")
                .field("Order", integer())
                .table("T", {.columns = {{"Item", text()}, {"Qty", integer()}, {"Remark", text()}},
                             .rows = 3,
                             .scrollBar = true})
                .link(Link(office.name, "catalog").key("code", "T_A2").column("text", "T_C2").rows(3).lookUpOnly())
                .link(Link(office.name, "lines")
                          .key("ord", "Order")
                          .column("item", "T_A2")
                          .column("qty", "T_B2")
                          .column("remark", "T_C2")
                          .rows(3)));
        app.enter("Order", "1");
    }

    std::string shownRows() {
        std::string shown;
        for (const char* row : {"2", "3", "4"}) {
            for (const char* column : {"T_A", "T_B", "T_C"}) shown += app.value(column + std::string(row)) + " ";
            shown += "/";
        }
        return shown;
    }
};

INSTANTIATE_TEST_SUITE_P(On, FormTableWithLookUp, everyEngine());

TEST_P(FormTableWithLookUp, ScrollingShowsEachLineWithItsOwnValues) {
    EXPECT_EQ(shownRows(), "a 1 ra /b 2 rb /c 3 rc /") << "the line's remark has the last word";
    app.enter("T_C2", "typed");
    scroll(platform::ScrollCode::lineDown);
    EXPECT_EQ(shownRows(), "b 2 rb /c 3 rc /d 4 rd /");
    scroll(platform::ScrollCode::lineDown);
    scroll(platform::ScrollCode::lineUp);
    scroll(platform::ScrollCode::lineUp);
    EXPECT_EQ(shownRows(), "a 1 typed /b 2 rb /c 3 rc /");
    app.enter("T_A3", "d");
    EXPECT_EQ(shownRows(), "a 1 typed /d 2 catalog d /c 3 rc /") << "a code typed still looks up its text";
    scroll(platform::ScrollCode::lineDown);
    scroll(platform::ScrollCode::lineUp);
    EXPECT_EQ(shownRows(), "a 1 typed /d 2 catalog d /c 3 rc /");
    save();
    EXPECT_THAT(lines(), ElementsAre("1|a|1|typed", "1|c|3|rc", "1|d|2|catalog d", "1|d|4|rd", "1|e|5|re", "2|z|9|rz"));
}

TEST_P(FormTable, AnEntryInACellGoesWithItsLineWhenTheTableScrolls) {
    app.clickField("T_B3");
    app.press("End");
    app.type("7");
    scroll(platform::ScrollCode::lineDown);
    EXPECT_EQ(app.value("T_B2"), "27");
    EXPECT_EQ(app.fieldInEdit() + " " + app.editText(), "T_B3 3") << "the line that came into the cell";
    app.type("38\t");
    save();
    EXPECT_THAT(lines(), ElementsAre("1|a|1|ra", "1|b|27|rb", "1|c|38|rc", "1|d|4|rd", "1|e|5|re", "2|z|9|rz"));
}

TEST_P(FormTable, RowsWithKeysOfTheirOwnScrollThroughWhatWasTyped) {
    office.run("INSERT INTO people (id, name) VALUES (4, 'Dee Moss')");
    app.newForm(Template("Staff")
                    .table("T", {.columns = {{"Id", integer()}, {"Name", text()}}, .rows = 3, .scrollBar = true})
                    .link(Link(office.name, "people").key("id", "T_A2").column("name", "T_B2").rows(3)));
    for (const auto& [cell, id] : {std::pair{"T_A2", "1"}, {"T_A3", "2"}, {"T_A4", "3"}}) app.enter(cell, id);
    scroll(platform::ScrollCode::lineDown);
    EXPECT_EQ(app.value("T_B2") + "/" + app.value("T_B4"), "Bob Lee/");
    app.enter("T_A4", "4");
    app.enter("T_B3", "Cy Dorn Jr");
    scroll(platform::ScrollCode::lineUp);
    EXPECT_EQ(app.value("T_B2") + "/" + app.value("T_B3") + "/" + app.value("T_B4"), "Ann Lee/Bob Lee/Cy Dorn Jr");
    scroll(platform::ScrollCode::lineDown);
    EXPECT_EQ(app.value("T_A4") + " " + app.value("T_B4"), "4 Dee Moss");
    save();
    EXPECT_THAT(names(), ElementsAre("Ann Lee", "Bob Lee", "Cy Dorn Jr", "Dee Moss"));
}

using LostServer = FormTable;
INSTANTIATE_TEST_SUITE_P(On, LostServer, testing::Values(Engine::postgres));

TEST_P(LostServer, InTheMiddleOfAWriteBackLeavesTheOldRowsAndTheFormModified) {
    // The second line that is written pulls the plug.
    office.run(
        "CREATE FUNCTION crash() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "COPY (SELECT 1) TO PROGRAM 'kill -QUIT `head -1 postmaster.pid`'; PERFORM pg_sleep(200); END $$");
    office.run(
        "CREATE TRIGGER crash AFTER INSERT OR UPDATE ON lines FOR EACH ROW WHEN (NEW.qty = 66) EXECUTE FUNCTION "
        "crash()");
    save();
    app.enter("T_B2", "11");
    app.enter("T_B3", "66");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("UPDATE lines SET ord = 1, qty = 66")));
    EXPECT_TRUE(app.form().modified);

    office.restartServer();
    EXPECT_EQ(lines(), before);

    office.run("DROP TRIGGER crash ON lines");
    save();
    EXPECT_FALSE(app.form().modified);
    before[0] = "1|a|11|ra";
    before[1] = "1|b|66|rb";
    EXPECT_EQ(lines(), before);
}

}  // namespace
}  // namespace test
