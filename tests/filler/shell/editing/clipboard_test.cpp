// Pasting text into fields and table cells, and what the user is told when it cannot go in.

#include "platform/gui/clipboard.h"

#include <gmock/gmock.h>

#include "fcore/text/window/message_box.h"
#include "filler/shell/bars/status_bar.h"
#include "platform/bars/status_bar.h"
#include "platform/gui/application.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;

// Compared word for word with the status bar, so it has to change together with the program's
// message.
constexpr std::string_view doesNotFit = "The pasted text does not fit the field";

class Pasting : public test::FillerTest {
protected:
    /// Types "Ann", pastes, types " Smith" and leaves the field with Tab. Gives what the status bar said after the
    /// paste, which shows the file's name unless something is refused.
    std::string typePasteTypeOn(std::string_view pasted) {
        app.type("Ann");
        platform::setClipboard({.text = std::string(pasted)});
        app.press("Ctrl+V");
        // Read before typing goes on, since the next keys may change what the status bar says.
        std::string status = theStatusBar()->cellText(_COMMENTBUTTON);
        app.type(" Smith\t");
        return status;
    }
};

// Breaks at the end are dropped, even two of them, a break between lines becomes one space, and
// tabs stay. So "Bergen\tNorway\nOslo\tNorway\n" loses its last break and gets a space before
// "Oslo".
TEST_F(Pasting, LinesBecomeOneLineInASingleLineFieldATableCellOrAComboBox) {
    const struct {
        std::string_view pasted;
        std::string_view pastedAs;
    } cases[] = {
        {"42\n", "42"},
        {"42\n\n", "42"},
        {"first\nsecond\nthird", "first second third"},
        {"Bergen\tNorway\nOslo\tNorway\n", "Bergen\tNorway Oslo\tNorway"},
    };
    app.newForm(Template("Order")
                    .field("Name")
                    .table("T", {.columns = {{"What", text(), 4000}}, .rows = 2})
                    .field("City", comboBox({"Oslo"}).editable()));
    for (const auto& [pasted, pastedAs] : cases) {
        for (const std::string_view field : {"Name", "T_A2", "City"}) {
            app.clickField(field);
            // From the second case on, the field holds the value of the case before; it is emptied
            // so that "Ann" starts afresh.
            app.press("Home");
            app.press("Shift+End");
            app.press("Del");
            EXPECT_NE(typePasteTypeOn(pasted), doesNotFit);
            EXPECT_EQ(app.value(field), "Ann" + std::string(pastedAs) + " Smith") << field << ": " << pasted;
        }
    }
}

TEST_F(Pasting, LinesCopiedFromAMultiLineFieldKeepTheirBreaksThereAndJoinInASingleLine) {
    app.newForm(Template("Memo").field("Note", anyValue().multiLine()).field("Name"));
    app.type("one\ntwo");
    app.press("Ctrl+Home");
    app.press("Shift+Ctrl+End");
    app.press("Ctrl+C");
    // Drops the selection and puts the caret at the end, so that the paste adds to the text:
    // "one\ntwo" twice gives "one\ntwoone\ntwo".
    app.press("Ctrl+End");
    app.press("Ctrl+V");
    app.type("\t");
    EXPECT_EQ(app.value("Note"), "one\ntwoone\ntwo");

    app.type("Ann ");
    app.press("Ctrl+V");
    app.type("\t");
    EXPECT_EQ(app.value("Name"), "Ann one two");
}

// A refused paste puts in nothing, not even the part that would fit, and the entry stays open, so
// " Smith" still joins "Ann".
TEST_F(Pasting, WhatDoesNotFitAFieldThatDoesNotScrollIsRefusedWithAWordInTheStatusLine) {
    app.newSampleForm("Expense Report");
    app.clickField("Employee");
    EXPECT_EQ(typePasteTypeOn(std::string(5000, 'x')), doesNotFit);
    EXPECT_EQ(app.value("Employee"), "Ann Smith");

    const std::string line(120, 'y');
    app.clickField("Remarks");
    EXPECT_EQ(typePasteTypeOn(line + "\n" + line + "\n" + line), doesNotFit);
    // The sample has text of its own in this field, so just the end is compared. The check for "y"
    // below works as long as that text has no such letter.
    EXPECT_THAT(app.value("Remarks"), testing::EndsWith("Ann Smith"));
    EXPECT_THAT(app.value("Remarks"), testing::Not(testing::HasSubstr("y")));
}

TEST_F(Pasting, TheReasonShowsAlsoWithoutTheBeep) {
    SetBeepOnError(false);
    app.newForm(Template("Trip").field("Copies", integer()));
    constexpr int copies = 101;
    app.onDialog("PRINT", [&](platform::Dialog& dialog) {
        // No copies is refused with the dialog still open, which is why the same handler can go on
        // to press Cancel.
        dialog[copies].setText("0");
        app.clickButton(dialog, "OK");
        EXPECT_EQ(app.status(), "Print at least one copy");
        app.clickButton(dialog, "Cancel");
    });
    app.pick("File|Print");
    EXPECT_EQ(app.takeBeeps(), 0);
    // Put back for the tests that follow; a failed EXPECT above does not return early, so this
    // line is still reached.
    SetBeepOnError(true);
}

TEST_F(Pasting, TypingBeyondAFieldThatDoesNotScrollSaysWhyTheKeyIsRefused) {
    app.newSampleForm("Expense Report");
    app.clickField("Employee");
    // Needs to be more than the field holds. The letters that come after it is full are the
    // refused ones, and the edit stays open to be measured.
    app.type(std::string(200, 'w'));
    EXPECT_EQ(theStatusBar()->cellText(_COMMENTBUTTON), "No more fits into this field");
    EXPECT_GT(app.takeBeeps(), 0);
    EXPECT_LT(app.editText().size(), 200U);
}

}  // namespace
}  // namespace vireo
