// Fields, tables and texts as a user works them, with keyboard and mouse.

#include <functional>

#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/tables/table.h"
#include "platform/gui/control.h"
#include "platform/gui/image.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using FieldEntry = test::FillerTest;
using TableEntry = test::FillerTest;
using TextEntry = test::FillerTest;

// A first row of headings, then rows for entries, then the totals. The first entry therefore goes
// into row 2, and the row of totals moves down as the table grows.
Table expenses() {
    return {.columns = {{"What", text(), 2000, "Total"}, {"Amount", integer()}}, .grows = true, .columnTotals = true};
}

// The keys follow the order of the fields. Down and the space bar mark "M", Down twice reaches
// "Fig" as the second item, the line break stays inside "Note", and the Tab after it turns to page
// 2. The Tab after "Price" comes round to "Name" on page 1.
TEST_F(FieldEntry, KeyboardAloneFillsEveryKindOfField) {
    app.newForm(Template("Order")
                    .field("Name")
                    .field("Size", radioButtons({"S", "M"}))
                    .field("Fruit", listBox({"Pear", "Fig", "Plum"}))
                    .field("Note", anyValue().multiLine())
                    .page()
                    .field("City", comboBox({"Oslo"}).editable())
                    .field("Price", money()));
    app.type("Ada\t");
    app.press("Down");
    app.type(" \t");
    app.press("Down", 2);
    app.type("\tone\ntwo\tBergen\t12.5\t");
    EXPECT_EQ(app.fieldInEdit(), "Name");

    // The values are compared after reopening, so they have passed through the file.
    app.saveAndReopen();
    const std::pair<const char*, const char*> expected[] = {{"Name", "Ada"},    {"Size", "M"},
                                                            {"Fruit", "Fig"},   {"Note", "one\ntwo"},
                                                            {"City", "Bergen"}, {"Price", "$12.50"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(app.value(name), value) << name;
}

TEST_F(FieldEntry, EscapeLeavesTheValueAsItWas) {
    app.newForm(Template("Order").field("Name").field("City"));
    app.enter("Name", "Ada");
    app.clickField("Name");
    // \x1b is the Esc key.
    app.type("xyz\x1b");
    EXPECT_EQ(app.value("Name"), "Ada");
    // The field's own text is hidden while it is edited; giving up the entry has to show it again.
    EXPECT_TRUE(app.field("Name").GETINPUTFIELD()->text->visible);
}

TEST_F(FieldEntry, WhatIsTypedAfterEscapeStartsANewEntryInTheSameField) {
    app.newForm(Template("Order").field("Number").field("Name"));
    // Takes red pixels as the sign of the frame, so nothing else on this form may be red.
    const auto framed = [&] { return test::countPixels(app.grab(app.display()), platform::color::red) > 0; };
    app.type("abc\x1b");
    // The field keeps its frame, though no edit is open.
    EXPECT_EQ(app.fieldInEdit(), "");
    EXPECT_TRUE(framed());
    // Typed without a click: the first letter has to open a new edit, and it must not add to the
    // dropped "abc".
    app.type("xyz\tpq");
    app.saveAndReopen();
    EXPECT_EQ(app.value("Number"), "xyz");
    EXPECT_EQ(app.value("Name"), "pq");

    // The frame goes with the selection.
    app.clickField("Name");
    app.type("\x1b");
    EXPECT_TRUE(framed());
    // An empty part of the page, so the click selects nothing in place of the field.
    app.clickPage({7300, 5000});
    EXPECT_FALSE(framed());
}

TEST_F(FieldEntry, TextThatTheNextKeyReplacesShowsSelected) {
    app.newForm(Template("Order").field("Name").field("City"));
    // Letters and borders are black as well, so the number means something just in comparison with
    // another grab of the same form.
    const auto inverted = [&] { return test::countPixels(app.grab(app.display()), platform::color::black); };
    app.type("Ann\t");
    app.clickField("Name");
    const int inEdit = inverted();
    app.type("\x1b");
    // The margin of 100 pixels is more than a caret or a thin line would add; it takes the dark
    // ground behind selected text.
    EXPECT_GT(inverted(), inEdit + 100);
    app.type("Bo\t");
    EXPECT_EQ(app.value("Name"), "Bo");
}

TEST_F(FieldEntry, AfterEscapeTheFieldStaysTheCurrentOne) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        // Names and values to compare after the keys; fields that do not matter to the case are
        // left out.
        std::vector<std::pair<const char*, const char*>> values;
    };
    const Case cases[] = {
        {"Tab leaves it as it was", [&] { app.type("abc\x1b\tpq\t"); }, {{"Number", ""}, {"Name", "pq"}}},
        {"the new entry replaces the value",
         [&] {
             app.enter("Number", "12");
             app.clickField("Number");
             // The literal is split because a hex escape takes in all hex digits that follow it:
             // "\x1b45" would be one character and not Esc with "45" after it. The "3" is dropped,
             // and "45" then replaces the "12".
             app.type(
                 "3\x1b"
                 "45\t");
         },
         {{"Number", "45"}, {"Name", ""}}},
        {"Shift+Tab leaves it backwards",
         [&] {
             app.type("12\tAda\x1b");
             // Goes back from "Name", where "Ada" was given up, to "Number", where "7" replaces
             // the "12".
             app.press("Shift+Tab");
             app.type("7\t");
         },
         {{"Number", "7"}, {"Name", ""}}},
        {"an x is text, not a tick", [&] { app.type("\tq\x1bxy\t"); }, {{"Name", "xy"}}},
        {"in a table cell",
         [&] {
             // Two Tabs reach the first entry row. The literal is split here too, since the "B" of
             // "Bus" is a hex digit.
             app.type(
                 "\t\tTaxi\x1b"
                 "Bus\t4\t");
         },
         {{"T_A2", "Bus"}, {"T_B2", "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.restart();
        app.newForm(Template("Order").field("Number").field("Name").table("T", expenses()));
        c.keys();
        for (const auto& [name, value] : c.values) EXPECT_EQ(app.value(name), value) << name;
    }
}

// The keys are sent together with the Enter that ends the file dialog, so they arrive while the
// form is still opening. None may be lost, and the first one has to land in the first field.
TEST_F(FieldEntry, KeysTypedWithTheEnterThatOpensAFormGoIntoIt) {
    const Template order = Template("Order").field("Number").field("Name");
    app.newForm(order);
    app.saveAs("Blank.VFM");
    app.command(command::closeForm);
    // A new form is made from a template, while an existing one is opened from the saved file.
    const std::pair<int, platform::Path> openings[] = {{command::newForm, order.write(app.path("Order.VTM"))},
                                                       {command::openForm, app.path("Blank.VFM")}};
    for (const auto& [command, file] : openings) {
        // A name typed to its end may leave the list of the names that it completes to open at the Enter.
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(file.native() + (typed ? ", typed" : ""));
            // file is a structured binding, which C++17 does not let a lambda capture by name; the
            // initialiser makes a reference to the path instead.
            app.onDialog("FILEDIALOG", [&, typed = typed, &file = file](platform::Dialog& dialog) {
                if (typed) return app.typeFileName(dialog, file.native(), "xyz\tpq\t");
                app.enterFileName(dialog, file.native(), "xyz\tpq\t");
            });
            app.command(command);
            EXPECT_EQ(app.value("Number"), "xyz");
            EXPECT_EQ(app.value("Name"), "pq");
            // Gets rid of the form with its unsaved entries before the next round opens another.
            app.restart();
        }
    }
}

TEST_F(FieldEntry, SaveTakesWhatWasTypedIntoAComboBox) {
    app.newForm(Template("Order").field("City", comboBox({"Oslo"}).editable()));
    app.type("Bergen");
    // No Tab comes before this, so saving itself has to take in the open entry.
    app.saveAndReopen();
    EXPECT_EQ(app.listOf("City").text(), "Bergen");
}

// The script sets "Laboratory", which is not in the lists but begins like their item "Lab". A list
// that matched by the beginning would show the wrong item.
TEST_F(FieldEntry, AValueThatNoChoiceHoldsIsShownAndKept) {
    const std::vector<std::string> lists = {"Picked", "Typed"};
    app.newForm(Template("Order")
                    .field("Who", text().afterEdit("Picked.Value = \"Laboratory\"\nTyped.Value = \"Laboratory\""))
                    .field("Picked", comboBox({"Lab", "Shop"}))
                    .field("Typed", comboBox({"Lab", "Shop"}).editable()));
    app.enter("Who", "Ann");
    for (const std::string& name : lists) EXPECT_EQ(app.listOf(name).text(), "Laboratory") << name;
    app.saveAndReopen();
    for (const std::string& name : lists) EXPECT_EQ(app.listOf(name).text(), "Laboratory") << name;

    // The value has an item of its own while it is set, and choosing that item keeps it. Once
    // "Shop" is chosen the item goes, and the two of the template are left.
    app.choose(app.listOf("Picked"), "Laboratory");
    EXPECT_EQ(app.value("Picked"), "Laboratory");
    app.choose(app.listOf("Picked"), "Shop");
    EXPECT_EQ(app.value("Picked"), "Shop");
    EXPECT_EQ(app.listOf("Picked").itemCount(), 2) << "the value's own item has gone";
}

TEST_F(FieldEntry, UndoInAComboBoxTakesBackTheTypingOrElseTheLastEntry) {
    app.newForm(Template("Order").field("Name").field("City", comboBox({"Oslo"}).editable()));
    app.type("Ann\tBer");
    // The first undo belongs to the open typing and takes back "Ber"; the entry in "Name" has to
    // stay. The second one, with no typing left, takes back that entry.
    app.press("Ctrl+Z");
    EXPECT_EQ(app.listOf("City").text(), "");
    EXPECT_EQ(app.value("Name"), "Ann");
    app.press("Ctrl+Z");
    EXPECT_EQ(app.value("Name"), "");
    EXPECT_FALSE(app.enabled(command::undo));
}

TEST_F(FieldEntry, RefusedTextKeepsTheKeyboardInTheComboBox) {
    // An integer field made into a combo box, which keeps its range of 1 to 30, so 45 is refused
    // when Tab tries to leave.
    Field days = integer(1, 30);
    days.kind = Field::Kind::comboBox;
    app.newForm(Template("Order").field("Days", days.editable()).field("Name"));
    app.type("45\t");
    EXPECT_EQ(app.takeMessage(), "Number greater than 30");
    EXPECT_EQ(app.fieldInEdit(), "Days");
}

TEST_F(FieldEntry, PickedValueIsTakenAndTheCaretMovesOn) {
    const auto pickList = [](FORMFIELD& field) {
        // Brings up the list as soon as the field would be edited, which is why one Tab from
        // "Name" is enough to open the dialog.
        field.lookUpOnEdit = true;
        field.dataSourceKind = DataSourceKind::list;
        field.sourceValues = {makeRef<MultiParagraph>("North"), makeRef<MultiParagraph>("South")};
    };
    app.newForm(Template("Order").field("Name").field("Region", anyValue().with(pickList)).field("City"));
    app.onDialog("Pick List", [&](platform::Dialog& dialog) {
        app.choose(*app.controls(dialog, platform::ControlKind::listBox).front(), "South", true);
    });
    app.type("\t");
    EXPECT_EQ(app.value("Region"), "South");
    // No second Tab was typed: taking the picked value moves the keyboard on by itself.
    EXPECT_EQ(app.fieldInEdit(), "City");
}

TEST_F(FieldEntry, KeysThatComeBeforeAPostedEditStartsGoToIt) {
    app.newForm(Template("Order").field("Name").field("City"));
    // Tab moves to "City" and Esc ends its edit, so that none is open when the start is posted.
    app.type("Ann\t\x1b");
    // The system may hand over keys that it has before the posted start of an edit.
    postFrameMessage(WM_DELAYEDEDIT, app.field("City").fieldId);
    // Calls the handler directly, which puts the letter ahead of the posted message. The "O" has
    // to open the edit itself, and the message must not start it over, or "Oslo" would lose its
    // first letter.
    app.display().onChar('O');
    app.type("slo\t\x1b");
    postFrameMessage(WM_EDITFIRSTFIELD);
    // End and the letter come before the posted start is carried out. The caret has to be behind
    // "Ann" for "Annx"; a late start would select the text again or lose the "x".
    app.display().onKeyDown({.key = platform::Key::end});
    app.display().onChar('x');
    app.type("\t");
    EXPECT_EQ(app.value("City"), "Oslo");
    EXPECT_EQ(app.value("Name"), "Annx");
}

TEST_F(FieldEntry, ACommandKeyBeforeAPostedEditStartsFindsTheEditBegun) {
    app.newForm(Template("Order").field("Name").field("City"));
    app.type("Ann\t\x1b");
    postFrameMessage(WM_EDITFIRSTFIELD);
    app.onDialog("Save As", [&](platform::Dialog& dialog) {
        // Nothing begins behind the dialog.
        EXPECT_EQ(app.fieldInEdit(), "");
        app.enterFileName(dialog, app.path("Order.VFM").native());
    });
    // Called directly, so that the command overtakes the posted message.
    app.frame().onAccelerator(command::save);
    EXPECT_EQ(app.form().fileName, app.path("Order.VFM"));
}

TEST_F(TableEntry, TotalFollowsTheEntriesAndIsThereAfterReopening) {
    app.newForm(Template("Trip").table("T", expenses()));
    app.type("Taxi\t2\tLunch\t3\t");
    // Row 1 holds the headings and rows 2 and 3 the entries. The Tab after "3" adds row 4 and
    // moves the totals to row 5, where 2 and 3 make 5.
    EXPECT_EQ(app.fieldInEdit(), "T_A4");
    EXPECT_EQ(app.value("T_B5"), "5");

    app.saveAndReopen();
    EXPECT_EQ(app.value("T_A3"), "Lunch");
    EXPECT_EQ(app.value("T_B5"), "5");
}

TEST_F(TableEntry, TypingLeavesNoTraceOnTheScreen) {
    app.newForm(Template("Trip").table("T", expenses()));
    app.type("Taxi\t2\tA description that is much too long for the cell that takes it\t3\t\x1b");
    EXPECT_EQ(app.value("T_A3"), "A description that is much too long for the cell that takes it");
    // Grabbed before a full repaint and compared with one after it. Leftovers of the long text
    // outside its cell would be in the first picture and not in the second.
    const platform::Image afterTyping = app.grab(app.display());
    app.display().invalidate();
    app.settle();
    EXPECT_TRUE(test::samePixels(afterTyping, app.grab(app.display())));
}

TEST_F(TableEntry, OneUndoTakesBackTheEntryAndItsTotal) {
    app.newForm(Template("Trip").table("T", expenses()));
    app.type("Taxi\t2\t\t3\t");
    app.pick(command::undo);
    EXPECT_EQ(app.value("T_B3"), "");
    // The 3 came with a change of the total from 2 to 5; a single undo takes back both, and the
    // total is still in row 5.
    EXPECT_EQ(app.value("T_B5"), "2");
}

TEST_F(TableEntry, KeysPassOverCellsThatMayNotBeEdited) {
    // Counts from 0, row before column, so this hides T_C2. Together with the disabled column B it
    // leaves A1, C1, A2, A3 and C3.
    const auto hideOne = [](TABLE& table) { table.cell(1, 2)->visibility = false; };
    app.newForm(Template("Trip")
                    .table("T", {.columns = {{}, {.cell = anyValue().disabled()}, {}}, .rows = 3, .finish = hideOne})
                    .field("After"));
    // The second Shift+Tab goes from T_A3 past the hidden T_C2 and the disabled T_B2 to T_A2.
    const std::pair<const char*, const char*> steps[] = {{"Tab", "T_C1"},       {"Down", "T_C3"}, {"Shift+Tab", "T_A3"},
                                                         {"Shift+Tab", "T_A2"}, {"Up", "T_A1"},   {"Enter", "T_C1"},
                                                         {"Down", "T_C3"},      {"Tab", "After"}};
    for (const auto& [key, cell] : steps) {
        app.press(key);
        EXPECT_EQ(app.fieldInEdit(), cell) << key;
    }
}

TEST_F(TableEntry, ListInANewRowTakesTheKeyboard) {
    app.newForm(Template("Trip").table("T", {.columns = {{}, {.cell = comboBox({"Air", "Rail"})}}, .grows = true}));
    // The second Tab leaves the list of row 1 empty and, from the last cell, adds row 2. There are
    // no headings, so the entries begin in row 1.
    app.type("Out\t\tBack\t");
    ASSERT_EQ(app.fieldInEdit(), "T_B2");
    app.choose(app.listOf("T_B2"), "Rail");

    app.saveAndReopen();
    EXPECT_EQ(app.value("T_B1"), "");
    EXPECT_EQ(app.value("T_B2"), "Rail");
}

TEST_F(TextEntry, UndoBringsBackATextThatWasEmptied) {
    app.newForm(Template("Order"));
    app.command(command::textTool);
    app.clickPage({1000, 1000});
    app.type("Hi\t");
    ASSERT_EQ(app.annotations().size(), 1U);

    app.command(command::textTool);
    // Close enough to the first click to hit the text that is already there, so the tool opens it
    // and makes no second one.
    app.clickPage({1050, 1050});
    app.press("End");
    // Two backspaces empty "Hi", and the Tab that ends the edit removes the text from the page.
    app.type("\b\b\t");
    EXPECT_TRUE(app.annotations().empty());
    app.pick(command::undo);
    // Stops the test if undo brought nothing back, since front() of an empty list is undefined.
    ASSERT_EQ(app.annotations().size(), 1U);
    EXPECT_EQ(as<TEXT>(app.annotations().front())->text->plainText(), "Hi");
}

TEST_F(TextEntry, CancelledNewTextDisappears) {
    app.newForm(Template("Order"));
    app.command(command::textTool);
    app.clickPage({1000, 1000});
    app.type("Hi\x1b");
    // The text had not been taken in before Esc, so nothing of it may stay behind, not even an
    // empty one.
    EXPECT_TRUE(app.annotations().empty());
}

}  // namespace
}  // namespace vireo
