/*
 * Runs real dialogs and plays the user's part. Since run() returns only when the dialog has ended,
 * a test first registers with onDialog what is to happen, and that script plays once the dialog is
 * open. The script has to end the dialog, and the test then checks the result of run() and the
 * state of the controls. Controls are reached through the dialog by their numbers.
 */
#include "platform/gui/dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "tests/support/ui.h"

namespace platform {
namespace {

using namespace layout;

// The numbers follow on from 100, so urgent is 104.
enum Id { name = 100, note, left, right, urgent };

// The limits of 5 and 4 characters are what the tests below run into.
Layout sampleLayout() {
    return column({fields({{"&Name:", edit(name).limit(5)}}),
                   group("Side", {radioButton(left, "Left"), radioButton(right, "Right")}),
                   tabs({{"Note", multiLineEdit(note).limit(4)}, {"More", checkBox(urgent, "Urgent")}}), okCancel()});
}

class Dialogs : public testing::Test {
protected:
    test::Ui ui;
    Dialog dialog{"SAMPLE", "Sample", sampleLayout()};
};

TEST_F(Dialogs, AreFilledWithKeysAndMouse) {
    dialog[left].setChecked(true);
    ui.onDialog("Sample", [&](Dialog&) {
        // Nothing was given the focus, so the keys go to the first field, where "Annabel" is cut
        // to five letters.
        ui.type("Annabel");
        // Both radio buttons are in one group, so this click also clears left.
        ui.click(dialog[right]);
        ui.fill(dialog[note], "a\nbcdef");
        ui.click(dialog[urgent]);
        ui.press("Enter");
    });
    EXPECT_EQ(dialog.run(), Dialog::accepted);
    EXPECT_EQ(dialog[name].text(), "Annab");
    // The line break counts as one of the four characters.
    EXPECT_EQ(dialog[note].text(), "a\nbc");
    EXPECT_FALSE(dialog[left].isChecked());
    EXPECT_TRUE(dialog[urgent].isChecked());
}

TEST_F(Dialogs, LinesPastedIntoALineEditBecomeOneLineAndStayLinesInAMultiLineEdit) {
    ui.onDialog("Sample", [&](Dialog&) {
        setClipboard({.text = "ab\ncd\n"});
        ui.press("Ctrl+V");
        // The break inside becomes a space and the one at the end is dropped, which leaves just
        // the five characters that the field allows.
        EXPECT_EQ(dialog[name].text(), "ab cd");
        // What the program puts there stays as it is.
        dialog[name].setText("x\ny");
        ui.press("End");
        ui.type("z");
        // Typing changes only the place where it happens, so a line break set by the program
        // survives it.
        EXPECT_EQ(dialog[name].text(), "x\nyz");
        dialog[note].setFocus();
        setClipboard({.text = "a\nb"});
        ui.press("Ctrl+V");
        EXPECT_EQ(dialog[note].text(), "a\nb");
        ui.press("Esc");
    });
    EXPECT_EQ(dialog.run(), Dialog::refused);
}

TEST_F(Dialogs, EscapeAndClosingCancelAndF1AsksForHelp) {
    int helps = 0;
    dialog.help = [&] { ++helps; };
    dialog[note].setFocus();
    // The two scripts are used up in turn: the first run ends by Esc, the second by closing the
    // window.
    ui.onDialog("SAMPLE", [&](Dialog&) {
        ui.press("F1");
        EXPECT_TRUE(dialog[note].hasFocus());
        ui.press("Esc");
    });
    ui.onDialog("SAMPLE", [&](Dialog&) { ui.close(dialog); });
    EXPECT_EQ(dialog.run(), Dialog::refused);
    EXPECT_EQ(dialog.run(), Dialog::refused);
    EXPECT_EQ(helps, 1);
}

TEST_F(Dialogs, AQuestionIsAnsweredByALetterAlone) {
    Dialog question("QUESTION", "Question", row({button(left, "&Yes"), button(right, "&No")}));
    // The button ends the dialog with its own number, so run() tells which one was pressed.
    question.on(right, [&] { question.end(right); });
    question[left].setFocus();
    // The x belongs to no button and is ignored. The n presses No without Alt, as the focus is on
    // a button and not in a text field.
    ui.onDialog("QUESTION", [&](Dialog&) { ui.type("xn"); });
    EXPECT_EQ(question.run(), right);
}

TEST_F(Dialogs, ReturnOrEscInAnOpenListOnlyClosesItAndThenPressesTheButton) {
    for (const Layout& list : {dropDownList(name), comboBox(name)}) {
        Dialog listed("LISTED", "Listed", column({list, okCancel()}));
        listed[name].setItems({"one", "two", "three"});
        listed[name].select(0);
        ui.onDialog("LISTED", [&](Dialog&) {
            ui.press("Alt+Down");
            ui.press("Down");
            ui.press("Enter");
            EXPECT_EQ(listed[name].text(), "two");
            ui.press("Alt+Down");
            ui.press("Down");
            ui.press("Esc");
            // Down had moved on to "three", but Esc drops that choice and keeps the one made by
            // Enter.
            EXPECT_EQ(listed[name].text(), "two");
            // The same key would cancel the dialog if the list did not take it. Only the Enter
            // after this one reaches the OK button.
            ASSERT_TRUE(listed.isShown());
            ui.press("Enter");
        });
        EXPECT_EQ(listed.run(), Dialog::accepted);
    }
}

TEST_F(Dialogs, QuittingEndsThemAndNoMoreCanOpen) {
    ui.onDialog("SAMPLE", [&](Dialog&) {
        // A dialog that is already running cannot be run a second time.
        EXPECT_EQ(dialog.run(), Dialog::failed);
        quit(3);
        dialog.show(false);
    });
    EXPECT_EQ(dialog.run(), Dialog::refused);
    // After quit() a run fails at once, so no script is registered for it. The event loop then
    // returns the code given to quit().
    EXPECT_EQ(dialog.run(), Dialog::failed);
    EXPECT_EQ(runEventLoop(), 3);
}

TEST_F(Dialogs, AnUnexpectedOneFailsTheTestAndDoesNotHang) {
    // The macro expects the failure and catches it, so this test passes only if the harness
    // reports the dialog.
    EXPECT_NONFATAL_FAILURE(dialog.run(), "Unexpected dialog: SAMPLE");
    // The script does nothing, so the harness has to end the dialog itself and report it.
    ui.onDialog("SAMPLE", [](Dialog&) {});
    EXPECT_NONFATAL_FAILURE(dialog.run(), "Left open");
}

}  // namespace
}  // namespace platform
