/*
 * Drives a form window as a user would, with keys, clicks and menu commands, and checks what
 * becomes of an entry that is typed, refused, stored, undone or saved. A test builds a form from a
 * Template, sends input through app, then compares the stored value, the text still in the edit
 * and the messages raised. Text in an edit reaches the field's value only when the edit is
 * finished, so many tests hinge on which action finishes it. Answers and dialog handlers are set
 * up before the action that opens the box.
 */
#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/section.h"
#include "filler/document/signing/field_signature.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/frame_window.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using testing::HasSubstr;

class Filling : public test::FillerTest {
protected:
    // The order of the fields matters: a new form starts with Qty in edit, so text typed without a
    // click goes there and each tab moves on to Customer and then Note. Qty refuses a number such
    // as 7, and an empty Customer holds up saving and closing.
    static Template order() {
        return Template("Order").field("Qty", integer(10, 99)).field("Customer", text().required()).field("Note");
    }

    /// Right of all fields.
    static constexpr platform::Point emptySpot{7300, 5000};
};

// The block is made-up text, so verification must fail on reopening. That yields one message, yet
// the signature stays in the form's list.
TEST_F(Filling, OpeningASignedFormLeavesItsSignatureOn) {
    app.newForm(
        Template("Claim").field("Amount").field("Approval", signature({"Amount"}, SIGNATUREACTION::invalidate)));
    app.form().ADDSIGNATURE(makeOwned<FIELDSIGNATURE>(app.field("Approval").fieldId, "not a real block"));
    app.saveAndReopen();
    EXPECT_THAT(app.takeMessages(), testing::ElementsAre(HasSubstr("Failed to Verify")));
    EXPECT_EQ(app.form().signatures.size(), 1U);
}

TEST_F(Filling, ValuesAreThereAgainAfterSavingAndReopening) {
    app.newForm(order());
    // No tab follows "Rush", so saving itself has to store the last entry.
    app.type("12\tAnn\tRush");
    app.saveAndReopen();
    EXPECT_EQ(app.value("Qty"), "12");
    EXPECT_EQ(app.value("Customer"), "Ann");
    EXPECT_EQ(app.value("Note"), "Rush");
    EXPECT_EQ(app.titles(), std::vector<std::string>{"Saved.VFM"});
}

TEST_F(Filling, CtrlShiftTabTypesATab) {
    app.newForm(Template("Memo").field("Note"));
    app.type("a");
    app.press("Ctrl+Shift+Tab");
    // The plain tab ends the edit and isn't stored: "a", the tab from Ctrl+Shift+Tab and "b" make
    // up the whole value.
    app.type("b\t");
    EXPECT_EQ(app.value("Note"), "a\tb");
}

TEST_F(Filling, RefusedEntryKeepsTheEditOpenWhateverTheUserTriesNext) {
    // The second page gives the Next Page attempt somewhere to go.
    app.newForm(order().page().field("Overleaf"));
    app.type("7");
    const std::function<void()> attempts[] = {
        [&] { app.type("\t"); },        [&] { app.clickField("Note"); },     [&] { app.clickPage(emptySpot); },
        [&] { app.press("Ctrl+S"); },   [&] { app.pick("Page|Next Page"); }, [&] { app.pick("File|Close Form"); },
        [&] { app.pick("File|Exit"); },
    };
    // All attempts run on one form without a reset. This works because a refusal leaves field and
    // text as they were, and because takeMessages empties the list, so that each round sees just
    // its own message.
    for (const auto& attempt : attempts) {
        attempt();
        EXPECT_EQ(app.takeMessages(), std::vector<std::string>{"Number less than 10"});
        EXPECT_EQ(app.fieldInEdit(), "Qty");
        EXPECT_EQ(app.editText(), "7");
    }
    // Escape drops the edit without checking it. The 7 was never stored, so Qty is still empty.
    app.type("\x1b");
    EXPECT_EQ(app.fieldInEdit(), "");
    EXPECT_EQ(app.value("Qty"), "");
}

TEST_F(Filling, AFieldAtTheLongestThatCanBeTypedRefusesMoreAndKeepsAllItHolds) {
    // The second is longer than can be typed, as a script may make it.
    for (const int length : {32764, 40000}) {
        // A name for each length keeps the template and the saved file of one round apart from
        // those of the other.
        const std::string name = "Long" + std::to_string(length);
        app.newForm(Template(name).field("A").button("Fill", "Fill",
                                                     "A.Value = String$(" + std::to_string(length) + ", \"x\")"));
        app.clickButton(app.display(), "Fill");
        app.clickField("A");
        app.press("End");
        app.type("yz\t");
        // One message each for "y" and "z"; the tab that follows leaves the field without a
        // further one.
        EXPECT_THAT(app.takeMessages(),
                    testing::ElementsAre("String too large for processing", "String too large for processing"));
        // Going through the file shows that saving and reading don't shorten the text either.
        app.saveAs(name + ".VFM");
        app.pick("File|Close Form");
        app.openForm(name + ".VFM");
        EXPECT_EQ(app.value("A"), std::string(length, 'x'));
    }
}

TEST_F(Filling, TheBoxThatRefusesAnEntryIsCaptionedWithTheProgramsName) {
    app.newForm(order());
    std::vector<std::string> texts;
    // texts is filled only inside the handler, so it stays empty and the last check fails if no
    // box comes up under this caption.
    app.onDialog("Vireo Forms", [&](platform::Dialog& box) {
        texts = app.labelTexts(box);
        app.clickButton(box, "OK");
    });
    app.type("7\t");
    EXPECT_THAT(texts, testing::Contains("Number less than 10"));
}

TEST_F(Filling, EmptyRequiredFieldStopsTheSaveAndGetsTheKeyboard) {
    app.newForm(order());
    app.type("12");
    // Ctrl+S first takes the 12 that is still in the edit, and only then finds Customer empty.
    // Nothing is written, so the form stays modified.
    app.press("Ctrl+S");
    EXPECT_THAT(app.takeMessage(), HasSubstr("Not all Required Fields are Filled in."));
    EXPECT_EQ(app.fieldInEdit(), "Customer");
    EXPECT_TRUE(app.form().modified);
}

TEST_F(Filling, EnterAtTheQuestionAboutAnEmptyRequiredFieldKeepsTheFormOpen) {
    app.newForm(order());
    app.type("12\t");
    // Enter takes the default button, which has to be the one that keeps the form open. The second
    // half answers Yes to the same question to show that closing is still possible.
    app.onDialog("MESSAGE", [&](platform::Dialog&) { app.press("Enter"); });
    app.pick("File|Close Form");
    EXPECT_EQ(app.takeMessage(), "Required Fields not entered.  Close anyway, and lose changes to form or database?");
    ASSERT_TRUE(app.hasForm());
    EXPECT_EQ(app.value("Qty"), "12");
    EXPECT_EQ(app.fieldInEdit(), "Customer");

    app.answer("Yes");
    app.pick("File|Close Form");
    app.takeMessage();
    EXPECT_FALSE(app.hasForm());
}

TEST_F(Filling, SaveTakesWhatIsStillBeingTyped) {
    app.newForm(Template("Memo").field("Text"));
    app.saveAs("Memo.VFM");
    // Save is off right after saving and has to work again for text that is still in the edit.
    EXPECT_FALSE(app.enabled(command::save));

    app.clickField("Text");
    app.type("unfinished");
    app.press("Ctrl+S");
    EXPECT_FALSE(app.form().modified);
    EXPECT_THAT(app.folder.read("Memo.VFM"), HasSubstr("unfinished"));
}

TEST_F(Filling, TabLeadsThroughEveryKindOfItemAndOverThePages) {
    app.newForm(Template("Kinds")
                    .field("First")
                    .field("Off", text().disabled())
                    .field("Size", comboBox({"S", "L"}))
                    .field("Colour", listBox({"Red", "Blue"}))
                    .field("Gift", checkBoxes({"Yes"}))
                    .page()
                    .field("Last"));
    // Tab starts from First, passes over the disabled Off, crosses to Last on page two and wraps
    // round to First, where the way back begins.
    for (const char* expected : {"Size", "Colour", "Gift", "Last", "First"}) {
        app.type("\t");
        EXPECT_EQ(app.fieldInEdit(), expected);
    }
    for (const char* expected : {"Last", "Gift", "Colour", "Size", "First"}) {
        app.press("Shift+Tab");
        EXPECT_EQ(app.fieldInEdit(), expected);
    }
}

TEST_F(Filling, ClickElsewhereOrAChoiceInAListStoresTheEntry) {
    app.newForm(order().field("Size", comboBox({"S", "L"})));
    app.type("12");
    app.clickField("Note");
    app.type("a");
    app.clickPage(emptySpot);
    EXPECT_EQ(app.fieldInEdit(), "");
    app.clickField("Customer");
    app.type("Ann");
    // "Ann" is still in the edit when the list is used, so the choice must store Customer as well
    // as Size.
    app.choose(app.listOf("Size"), "L");

    EXPECT_EQ(app.value("Qty"), "12");
    EXPECT_EQ(app.value("Note"), "a");
    EXPECT_EQ(app.value("Customer"), "Ann");
    EXPECT_EQ(app.value("Size"), "L");
}

TEST_F(Filling, ChoicesFollowTheMouseAndTheKeysAndCannotBeDeleted) {
    app.newForm(Template("Poll").field("Answer", radioButtons({"Yes", "No", "Maybe"})));
    // Choices count from 0, so 1 is "No". Down moves on to "Maybe" and the space selects it.
    app.clickChoice("Answer", 1);
    EXPECT_EQ(app.value("Answer"), "No");
    app.press("Down");
    app.type(" ");
    EXPECT_EQ(app.value("Answer"), "Maybe");

    app.press("Del");
    app.command(command::cut);
    EXPECT_EQ(app.field("Answer").GETSECTION()->graphics.size(), 1U);
    EXPECT_EQ(app.value("Answer"), "Maybe");
}

TEST_F(Filling, DelCutsTheSelectedCharactersWhereClearLeavesTheClipboardAlone) {
    app.newForm(Template("Memo").field("Note"));
    // The menu shows Del beside Clear, but the two differ on a selection: Clear leaves "before" on
    // the clipboard, while the Del key puts "xy" there.
    EXPECT_EQ(app.frame().menu()->find(command::clear)->text, "C&lear\tDel");
    platform::setClipboard({.text = "before"});
    app.type("abc");
    app.press("Home");
    app.press("Shift+End");
    app.pick("Edit|Clear");
    EXPECT_EQ(app.editText(), "");
    EXPECT_EQ(platform::clipboardText(), "before");

    app.type("xyz");
    app.press("Left");
    // With nothing selected, Del removes the character after the caret: from "xyz" with the caret
    // before "z", "xy" remains.
    app.press("Del");
    EXPECT_EQ(app.editText(), "xy");
    app.press("Home");
    app.press("Shift+End");
    app.press("Del");
    EXPECT_EQ(app.editText(), "");
    EXPECT_EQ(platform::clipboardText(), "xy");
}

TEST_F(Filling, UndoTakesBackTheTypingOrElseTheLastEntry) {
    app.newForm(Template("Memo").field("To").field("From"));
    app.type("Ann\tBob");
    // "Bob" is still in the edit, so undo empties that and leaves the stored "Ann" alone.
    app.press("Ctrl+Z");
    EXPECT_EQ(app.editText(), "");
    EXPECT_EQ(app.value("To"), "Ann");

    app.enter("To", "Cy");
    app.saveAs("Memo.VFM");
    app.clickField("From");
    // Nothing has been typed in From, so undo goes back to the last stored entry and turns "Cy"
    // into "Ann", even though the form was saved in between. It reaches one entry back, hence undo
    // is off afterwards.
    app.press("Ctrl+Z");
    EXPECT_EQ(app.value("To"), "Ann");
    EXPECT_TRUE(app.form().modified);
    EXPECT_FALSE(app.enabled(command::undo));
}

TEST_F(Filling, RightClickInAnEditOffersTheTextCommands) {
    app.newForm(Template("Memo").field("To").field("From"));
    app.type("Ann");
    app.press("Shift+Home");
    app.answerPopupMenu("Cut");
    // The right click must keep the selection made by Shift+Home, or Cut would have nothing to
    // move to From.
    app.clickField("To", test::Ui::rightButton);
    app.type("\t");
    app.press("Ctrl+V");
    app.type("\t");
    EXPECT_EQ(app.value("To"), "");
    EXPECT_EQ(app.value("From"), "Ann");
}

}  // namespace
}  // namespace vireo
