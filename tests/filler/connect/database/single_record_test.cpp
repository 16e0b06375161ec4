/*
 * Follows one database record through a linked form: read when its key is entered, changed in the
 * fields, saved, and compared with what the table then holds. Much of it turns on one rule, that a
 * save writes the columns the user changed and leaves the others alone, even where the form shows
 * them cut, rounded or not at all. Other tests cover the questions asked before typed values are
 * lost, keys that cannot be used, pick lists and scripts with statements of their own. Most run on
 * every engine of the fixture; the last reads a stored data source without any database.
 */
#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"
#include "filler/connect/database/data_source_table.h"
#include "filler/connect/database/field_values.h"
#include "filler/document/fields/form_field.h"
#include "platform/system/files.h"
#include "tests/filler/connect/database/linked_form.h"
#include "tests/support/hex.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;
using testing::AllOf;
using testing::StartsWith;

class SingleRecord : public LinkedFormTest {
protected:
    // Ends in a line break so that a script's own statements can follow directly.
    std::string dimOffice() const { return "Dim Office As New DB(\"" + office.name + "\")\n"; }
};

INSTANTIATE_TEST_SUITE_P(On, SingleRecord, everyEngine());

TEST_P(SingleRecord, IsInsertedThenUpdatedAndComesBackIntact) {
    app.newForm(person());
    app.enter("Id", "7");
    app.enter("Name", "O'Hara");
    app.enter("Pay", "1234567.89");
    app.enter("Hired", "3/14/2027");
    // Kept as the form displays them, to compare with what a second form shows after reading the
    // same record.
    const std::string pay = app.value("Pay"), hired = app.value("Hired");
    save();
    // Finding the row by its pay also proves that the amount was stored exactly. Notes was left
    // empty and is stored as NULL, not as an empty text.
    EXPECT_THAT(office.rows("SELECT name, notes, hired FROM people WHERE pay = 1234567.89"),
                ElementsAre("O'Hara|NULL|2027-03-14"));

    app.enter("Notes", "caf\xE9\nau lait");
    save();
    EXPECT_FALSE(app.form().modified);
    // The new record is the only one with an id above 3. The form's line break is stored as a
    // carriage return and a line feed, and its one-byte é arrives as the same letter.
    EXPECT_THAT(office.rows("SELECT notes FROM people WHERE id > 3"), ElementsAre("café\r\nau lait"));

    app.newForm(person());
    app.enter("Id", "7");
    EXPECT_EQ(app.value("Name"), "O'Hara");
    EXPECT_EQ(app.value("Notes"), "caf\xE9\nau lait");
    EXPECT_EQ(app.value("Pay"), pay);
    EXPECT_EQ(app.value("Hired"), hired);

    app.enter("Id", "1");
    EXPECT_EQ(app.value("Notes"), "");
    // Undo of the key brings back the record that belonged to it, not just the number.
    app.command(command::undo);
    EXPECT_EQ(app.value("Id") + app.value("Name"), "7O'Hara");
}

TEST_P(SingleRecord, LineBreaksStayAsTheyWereReadAndATextThatIsNotChangedAgainIsNotWrittenAgain) {
    struct Case {
        const char* stored;
        const char* shown;
        const char* saved;
    };
    // A break typed into the text takes the form of those already stored. In the third case, which
    // mixes both, the added one is \r\n like the first break, and the existing \n stays as it is.
    for (const Case& test :
         {Case{"first\nsecond", "first\nsecond", "first\nsecond end\nthird"},
          Case{"first\r\nsecond", "first\nsecond", "first\r\nsecond end\r\nthird"},
          Case{"first\r\nsecond\nmore", "first\nsecond\nmore", "first\r\nsecond\nmore end\r\nthird"}}) {
        SCOPED_TRACE(test.stored);
        // Also sets the name back, which the round before changed to Ann Lea.
        office.run(
            SqlStatement("UPDATE people SET name = 'Ann Lee', notes = ").text(test.stored).write(" WHERE id = 1"));
        app.newForm(person());
        app.enter("Id", "1");
        EXPECT_EQ(app.value("Notes"), test.shown);
        app.clickField("Name");
        // The tab moves on from Name to Notes, where the text is then added at the end.
        app.type("\t");
        app.press("Ctrl+End");
        app.type(" end\nthird\t");
        // The stored texts are 12, 13 and 18 characters long, so the length gives each round a
        // file name of its own.
        app.saveAs(std::to_string(std::string_view(test.stored).size()) + ".VFM");
        EXPECT_THAT(office.rows("SELECT notes FROM people WHERE id = 1"), ElementsAre(test.saved));

        // Stands for a change made by someone else after the save. Notes has not been edited
        // since, so the next save must neither overwrite it nor ask about it.
        office.run("UPDATE people SET notes = 'theirs' WHERE id = 1");
        app.enter("Name", "Ann Lea");
        save();
        EXPECT_THAT(app.takeMessages(), IsEmpty()) << "no question about Notes, which the save leaves alone";
        EXPECT_THAT(office.rows("SELECT name, notes FROM people WHERE id = 1"), ElementsAre("Ann Lea|theirs"));
        EXPECT_FALSE(app.form().modified);
        app.command(command::closeForm);
        app.takeMessages();
    }
}

TEST_P(SingleRecord, ARecordThatIsStoredAgainTakesItsTextsAsTheyWereRead) {
    office.run("UPDATE people SET notes = 'one\r\ntwo\nthree' WHERE id = 2");
    app.newForm(person());
    app.enter("Id", "2");
    app.saveAs("Bob.VFM");
    office.run("DELETE FROM people WHERE id = 2");
    app.enter("Name", "Bob Lea");
    // The record is gone, so the save asks first, and Yes inserts it again. Notes then goes in
    // with its mixed line breaks as they were read, not in the uniform form that the field shows.
    app.answer("Yes");
    save();
    EXPECT_THAT(office.rows("SELECT id, name, notes FROM people WHERE id = 2"),
                ElementsAre("2|Bob Lea|one\r\ntwo\nthree"));
}

/// SQLite lets a column hold what its type does not say.
class SqliteRecord : public SingleRecord {};

INSTANTIATE_TEST_SUITE_P(On, SqliteRecord, testing::Values(Engine::sqlite));

TEST_P(SqliteRecord, ADateColumnThatHoldsATimeOfDayShowsWhatADateFieldCanAndKeepsIt) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // A date field can show the day of the second value but nothing of the first, which has no
    // date. In both cases the stored text must come through the save untouched.
    for (const Case& test :
         {Case{"13:45:30", ""}, Case{"2024-03-07 13:45:30.25", "Mar 7, 2024"}, Case{"2024-03-07", "Mar 7, 2024"}}) {
        SCOPED_TRACE(test.stored);
        office.run(SqlStatement("UPDATE people SET hired = ").text(test.stored).write(" WHERE id = 1"));
        app.newForm(person());
        app.enter("Id", "1");
        EXPECT_EQ(app.value("Hired"), test.shown);
        // Opens the field and leaves it again by the tab. Without typing, this must not count as a
        // change, or the time of day would be lost when the name is saved.
        app.clickField("Hired");
        EXPECT_EQ(app.editText(), test.shown);
        app.type("\t");
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        app.enter("Name", "Ann Lea");
        app.saveAs(std::to_string(std::string_view(test.stored).size()) + ".VFM");
        EXPECT_THAT(office.rows("SELECT name, hired FROM people WHERE id = 1"),
                    ElementsAre(std::string("Ann Lea|") + test.stored));
        app.command(command::closeForm);
    }
}

TEST_P(SingleRecord, WhatReadingCutOrRoundedIsNotWrittenBack) {
    const std::string foreign = "Łódź";
    const std::string notes(5000, 'n');
    // The field shows the pay with two decimals, and the name has letters outside the form's
    // one-byte characters. Writing back what the form shows would damage both.
    office.run(
        SqlStatement("UPDATE people SET pay = 1.2345, name = ").stored({foreign}).write(", notes = ").text(notes));
    app.newForm(person());
    app.enter("Id", "1");
    // After this the values come from the form file and not from the database, and the save still
    // has to know that they are no changes.
    app.saveAndReopen();
    app.enter("Hired", "1/2/2027");
    save();
    EXPECT_THAT(office.rows("SELECT * FROM people WHERE id = 1"),
                ElementsAre("1|" + foreign + "|" + notes + "|1.2345|2027-01-02"));
}

TEST_P(SingleRecord, ALongTextIsReadWholeAndAnEditKeepsAllTheRest) {
    const std::string note = "Deliver to the back door. " + std::string(19978, 'n');
    office.run(SqlStatement("UPDATE people SET notes = ").text(note).write(" WHERE id = 1"));
    app.newForm(person());
    app.enter("Id", "1");
    // Compared inside EXPECT_TRUE, so that a failure does not print some twenty thousand
    // characters.
    EXPECT_TRUE(app.value("Notes") == note);

    app.clickField("Notes");
    app.press("Ctrl+Home");
    app.press("Del");
    app.type("\t");
    save();
    EXPECT_TRUE(office.rows("SELECT notes FROM people WHERE id = 1") == std::vector{note.substr(1)});
}

TEST_P(SingleRecord, AnEditOfATextLongerThanTheFieldReplacesItOnlyAfterAYes) {
    // The two parts add up to the 40000 in the message: 32764 + 7236. They use different letters,
    // so the part that does not fit can be told from the part shown.
    const std::string note = std::string(longestFieldText, 'n') + std::string(7236, 'm');
    const std::string shown = fillIn("Notes shows only the first %d of the 40000 characters", longestFieldText);
    const auto stored = [&] { return office.rows("SELECT name, notes FROM people WHERE id = 1").at(0); };
    office.run(SqlStatement("UPDATE people SET notes = ").text(note).write(" WHERE id = 1"));
    app.newForm(person());
    app.enter("Id", "1");
    EXPECT_THAT(app.takeMessage(), StartsWith(shown));
    EXPECT_TRUE(app.value("Notes") == note.substr(0, longestFieldText));

    app.enter("Name", "Ann Lea");
    save();
    EXPECT_TRUE(stored() == "Ann Lea|" + note) << "unchanged, it stays whole";

    app.clickField("Notes");
    app.press("Ctrl+Home");
    app.press("Del");
    app.type("\t");
    app.enter("Name", "Ann Leigh");
    // Refuses to replace the long text. The name is still written, and the form counts as saved
    // although Notes differs from the database.
    app.answer("No");
    save();
    EXPECT_THAT(app.takeMessage(), AllOf(StartsWith("You have changed Notes"), HasSubstr("Replace all of them")));
    EXPECT_TRUE(stored() == "Ann Leigh|" + note) << "the rest is saved";
    EXPECT_FALSE(app.form().modified);
    app.enter("Pay", "11");
    save();
    EXPECT_TRUE(stored() == "Ann Leigh|" + note) << "the answer holds while the form is open";

    app.saveAndReopen();
    save();
    EXPECT_TRUE(stored() == "Ann Leigh|" + note) << "what a form file shows is no change";
    app.clickField("Notes");
    app.press("Ctrl+Home");
    app.press("Del");
    app.type("\t");
    // The first answer goes to the question about the record, which no longer matches the form
    // file, and the second to the one about replacing Notes.
    app.answer("Yes");
    app.answer("Yes");
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith("In the database, the record of people with id 1 no longer"),
                                                StartsWith("You have changed Notes")));
    // Two characters are gone, one by each Del: the first was kept in the form file, the second
    // came after reopening. What is stored is the rest of the shown part, 32762 characters,
    // without the tail.
    EXPECT_TRUE(stored() == "Ann Leigh|" + note.substr(2, longestFieldText - 2));
}

TEST_P(SingleRecord, UndoOfAKeySavesTheRecordOfTheKeyThatItBringsBack) {
    app.newForm(person());
    app.enter("Id", "1");
    app.enter("Id", "2");
    // Both the fields and the record that a save goes to must return to key 1. If the form still
    // pointed to 2, Bob would be renamed.
    app.command(command::undo);
    EXPECT_EQ(app.value("Name"), "Ann Lee");
    app.enter("Name", "Ann Leigh");
    save();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_THAT(office.rows("SELECT name, CAST(pay AS INTEGER) FROM people ORDER BY id"),
                ElementsAre("Ann Leigh|10", "Bob Lee|20", "Cy Dorn|30"));
}

TEST_P(SingleRecord, AnotherKeyAsksBeforeItsRecordReplacesTypedValues) {
    app.newForm(person());
    app.enter("Id", "1");
    save();
    app.enter("Name", "Typed");
    // Enter takes the message's default button, which here keeps the typed values and does not
    // read the new record.
    app.onDialog("Vireo Forms", [&](platform::Dialog&) { app.press("Enter"); });
    app.enter("Id", "2");
    EXPECT_THAT(app.takeMessage(), HasSubstr("You have changed Name since the record was read"));
    EXPECT_EQ(app.fieldInEdit() + " " + app.editText(), "Id 2") << "Enter keeps the key in its edit";
    // The 2 is still only in the edit box; the field and the record stay at 1 until the question
    // is settled.
    EXPECT_EQ(app.value("Id") + " " + app.value("Name"), "1 Typed");

    // Leaving the field again enters the same key once more, so the question returns and No lets
    // the record be read.
    app.answer("No");
    app.press("Tab");
    EXPECT_EQ(app.value("Id") + " " + app.value("Name"), "2 Bob Lee");
    app.enter("Name", "Typed Two");
    // The typed name has to be stored before the key changes, as it belongs to record 2 and not to
    // 3.
    app.answer("Yes");
    app.enter("Id", "3");
    EXPECT_EQ(app.value("Id") + " " + app.value("Name"), "3 Cy Dorn");
    EXPECT_THAT(names(), ElementsAre("Ann Lee", "Typed Two", "Cy Dorn")) << "saved under the key before";
    EXPECT_THAT(app.takeMessages(), testing::SizeIs(2));

    app.enter("Name", "Typed Three");
    app.enter("Id", "9");
    EXPECT_EQ(app.value("Name"), "Typed Three") << "a key without a record replaces nothing, and asks nothing";
}

TEST_P(SingleRecord, ABinaryColumnSurvivesWhateverItsLength) {
    const std::string type = GetParam() == Engine::sqlite ? "BLOB" : "BYTEA";
    office.run("CREATE TABLE photos (id INTEGER, name TEXT, photo " + type + ")");
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end. The quote and the backslash would need care in a statement, and the zeros make it 9004
    // bytes.
    const std::string bytes = std::string("\0\xFF'\\", 4) + std::string(9000, '\0');
    office.run(SqlStatement("INSERT INTO photos VALUES (1, 'old', ").stored({bytes, true}).write(")"));
    app.newForm(person(Link(office.name, "photos").key("id", "Id").column("name", "Name").column("photo", "Notes")));
    app.enter("Id", "1");
    // The photo cannot be shown in the text field Notes. The save below changes the name and has
    // to leave the column as it is.
    EXPECT_EQ(app.takeMessage(), "Invalid String");
    app.enter("Name", "new");
    app.saveAndReopen();
    save();
    EXPECT_TRUE(office.rows("SELECT name, photo FROM photos") == std::vector{"new|" + bytes});
}

TEST_P(SingleRecord, IsNotWrittenUnderAKeyThatOnlyResemblesItsOwn) {
    // The form's characters have no Ł, so the field can at best show something similar to the key.
    office.run(SqlStatement("UPDATE people SET name = ").stored({"Łukasz"}).write(" WHERE id = 1"));
    app.newForm(person(Link(office.name, "people").column("id", "Id").key("name", "Name")));
    app.enter("Id", "1");
    // Reads the record by its id, as its real key cannot be typed. The save then refuses to write,
    // because the key in the field could match a different person or none.
    app.onDialog("Query Database", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Query"); });
    app.command(command::query);
    save();
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("cannot hold its key")));
    EXPECT_THAT(names(), ElementsAre("Łukasz", "Bob Lee", "Cy Dorn"));
}

TEST_P(SingleRecord, AFieldKeepsOnlyTheLastOfItsColumnsInOneTable) {
    // Name is linked to two columns, and the later link wins: the typed text goes to notes, and
    // the column name keeps Ann Lee.
    app.newForm(person(Link(office.name, "people").key("id", "Id").column("name", "Name").column("notes", "Name")));
    app.enter("Id", "1");
    app.enter("Name", "Noted");
    save();
    EXPECT_THAT(office.rows("SELECT name, notes FROM people WHERE id = 1"), ElementsAre("Ann Lee|Noted"));
}

TEST_P(SingleRecord, IsReadOnceAllKeysAreFilled) {
    app.newForm(
        person(Link(office.name, "people").key("id", "Id").key("name", "Name").column("notes").column("pay", "Pay")));
    app.enter("Id", "2");
    EXPECT_EQ(app.value("Pay"), "");
    // With half of the key empty there is no record to write, so this adds no row, as the count at
    // the end confirms.
    save();
    app.enter("Name", "Bob Lee");
    EXPECT_EQ(app.value("Pay"), "20.00");
    EXPECT_EQ(names().size(), 3u);
}

TEST_P(SingleRecord, TheLinkDecidesWhetherItIsReadOrWritten) {
    // Returns what was read and what the table holds afterwards, so "/Amy" means that nothing was
    // read but the name was written. Removing the file lets the next call save under the same
    // name.
    const auto renameAnn = [&](void (*setting)(DBTABLE&)) {
        app.newForm(person(peopleLink().with(setting)));
        app.enter("Id", "1");
        const std::string read = app.value("Name");
        app.enter("Name", "Amy");
        save();
        app.command(command::closeForm);
        platform::removeFile(app.path("Saved.VFM"));
        return read + "/" + names().front();
    };
    EXPECT_EQ(renameAnn([](DBTABLE& table) { table.updateMode = false; }), "Ann Lee/Ann Lee");
    EXPECT_EQ(renameAnn([](DBTABLE& table) { table.connection.readOnly = true; }), "Ann Lee/Ann Lee");
    // Has to come last: it does rename Ann, and the two calls before expect to find her.
    EXPECT_EQ(renameAnn([](DBTABLE& table) { table.queryMode = false; }), "/Amy");
}

TEST_P(SingleRecord, AHostileTableNameIsAnErrorAndTheEntriesStayInTheFile) {
    app.newForm(person(peopleLink("people; delete from people")));
    app.onDialog("Database Error", [&](platform::Dialog& box) { app.clickButton(box, "OK"); });
    app.enter("Id", "1");
    save();
    // The table name is quoted as a single identifier, so its semicolon does not begin a second
    // statement, and the three rows remain.
    EXPECT_THAT(app.takeMessages(), testing::Each(HasSubstr(R"(FROM "people; delete from people" WHERE id = 1)")));
    EXPECT_TRUE(app.form().modified);
    EXPECT_EQ(names().size(), 3u);

    // The database refused the record but the form file was still written, so the typed key is
    // there after a restart.
    app.restart();
    app.openForm("Saved.VFM");
    EXPECT_EQ(app.value("Id"), "1");
}

TEST_P(SingleRecord, AFormStaysOpenWhenTheSaveBeforeClosingIsRefused) {
    office.run("CREATE UNIQUE INDEX one_name ON people (name)");
    app.newForm(person());
    app.enter("Id", "1");
    save();
    // Takes a name that the unique index already holds, so the update on closing must fail.
    app.enter("Name", "Bob Lee");
    app.answer("Yes");
    app.command(command::closeForm);
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("before closing?"), HasSubstr("UPDATE people SET")));
    // Asserted rather than expected, since the steps after it need the open form.
    ASSERT_TRUE(app.hasForm());

    app.enter("Name", "Amy");
    save();
    EXPECT_FALSE(app.form().modified);
    EXPECT_THAT(names(), ElementsAre("Amy", "Bob Lee", "Cy Dorn"));
}

TEST_P(SingleRecord, APickListSetsTheKeyAndAListHoldsTheColumn) {
    app.newForm(Template("Pick")
                    .field("Boss", pickedFrom(comboBox({}), office.name, "people", "name", {"name"}))
                    .field("Id", pickedFrom(integer(), office.name, "people", "id", {"name"}))
                    .field("Name")
                    .link(Link(office.name, "people").key("id", "Id").column("name", "Name")));
    EXPECT_EQ(app.listOf("Boss").itemText(2), "Cy Dorn");
    app.onDialog("Pick List",
                 [&](platform::Dialog& dialog) { app.choose(dialog[100], "Bob Lee             2", true); });
    app.clickField("Id");
    EXPECT_EQ(app.value("Id"), "2");
    EXPECT_EQ(app.value("Name"), "Bob Lee");

    // The list opens on the field's own value, or on none, so that Enter replaces nothing that was typed.
    const auto highlightedThenEnter = [&](int highlighted) {
        app.onDialog("Pick List", [&, highlighted](platform::Dialog& dialog) {
            EXPECT_EQ(dialog[100].selection(), highlighted);
            app.press("Enter");
        });
    };
    highlightedThenEnter(1);
    app.clickField("Id");
    EXPECT_EQ(app.value("Id") + " " + app.value("Name"), "2 Bob Lee");
    // Entering the field opens the list as well, and it has to be dismissed before the 9 can be
    // typed.
    app.onDialog("Pick List", [&](platform::Dialog&) { app.press("Escape"); });
    app.enter("Id", "9");
    highlightedThenEnter(platform::Control::noSelection);
    app.clickField("Id");
    EXPECT_EQ(app.fieldInEdit(), "Id");
    EXPECT_EQ(app.value("Id") + " " + app.value("Name"), "9 Bob Lee");
}

TEST_P(SingleRecord, ScriptsRunStatementsOfTheirOwn) {
    // Longer than the form's field can hold, to show that a script gets the whole text.
    office.run(SqlStatement("UPDATE people SET notes = ").text(std::string(40000, 'n')).write(" WHERE id = 2"));
    app.newForm(Template("Script").button("Go", "Go", dimOffice() + R"vss(
        Dim Found As DBRecords
        Set Found = Office.executesql("UPDATE people SET name = 'Amy' WHERE id = 1")
        Office.Commit
        Print Found Is Nothing
        Set Found = Office.executesql("select id, name, notes from people order by id")
        Print Found.Count & Found.GetRecord(0).GetAttribute(1) & Found.GetRecord(2).GetAttribute(0) * 2
        Print IsNull(Found.GetRecord(0).GetAttribute(2)) & IsNull(Found.GetRecord(0).GetAttribute(9))
        Print Len(Found.GetRecord(1).GetAttribute(2))
        Print Found.GetRecord(3) Is Nothing)vss"));
    app.clickButton(app.display(), "Go");
    // True prints as -1. The update yields no record set, so the first line is -1. Then come 3
    // records, the name Amy and 3 x 2 = 6. An attribute past the last column counts as null, like
    // the empty notes, and a record past the last one is Nothing.
    EXPECT_THAT(app.takeMessages(), ElementsAre("-1 ", "3Amy6", "-1-1", " 40000 ", "-1 "));
    EXPECT_EQ(names().front(), "Amy");
}

TEST_P(SingleRecord, WithoutAutocommitAScriptDecides) {
    app.newForm(Template("Pending")
                    .field("Id", integer())
                    .field("Person")
                    .link(Link(office.name, "people").key("id", "Id").column("name", "Person").with([](DBTABLE& table) {
                        // The save leaves its change in an open transaction, which the script's
                        // Rollback or Commit then ends. This works because the script and the form
                        // share the pending work on that data source.
                        table.connection.autocommit = false;
                    }))
                    .button("Drop", "Drop", dimOffice() + "Office.Rollback")
                    .button("Keep", "Keep", dimOffice() + "Office.Commit"));
    app.enter("Id", "1");
    // The first round types Drop and rolls it back, so the second still starts from Ann Lee. Only
    // what the Keep button commits is visible afterwards.
    for (const char* button : {"Drop", "Keep"}) {
        EXPECT_EQ(names().front(), "Ann Lee");
        app.enter("Person", button);
        save();
        app.clickButton(app.display(), button);
    }
    EXPECT_EQ(names().front(), "Keep");
}

using PickListRecords = FillerTest;

TEST_F(PickListRecords, AreReadInTheOldLayout) {
    // Must be set before the read, because the saved version selects the layout that is expected.
    setMemoryDLLSavedVersion(0, 9);
    File file(fromHex("4F  01 01 00 53  01 01 00 54  01 01 00 56  50 02 00 01 01 00 41 01 01 00 42"));
    const Owned<DATASOURCETABLE> source = readOldRecord<DATASOURCETABLE>(file);
    // The record has to use up all its bytes, as a field read at the wrong size would leave some
    // over or run out. It is an assertion because the lines below dereference the result.
    ASSERT_TRUE(source && !file.failed() && file.bytesLeft() == 0);
    EXPECT_EQ(source->dataSource, "S");
    EXPECT_EQ(source->GETSQLSTATEMENT().value().literalText(), "SELECT A, B, V FROM T ORDER BY A ASC");
}

}  // namespace
}  // namespace test
