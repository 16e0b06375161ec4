// What the form model does only in a window: its dialogs, comment pages, font commands and painting.

#include <fstream>

#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/form_view.h"
#include "platform/system/files.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;
using testing::ElementsAre;

using FormDocument = test::FillerTest;

TEST_F(FormDocument, BlankFormHasItsDefaultsAndNothingToSaveOrUndo) {
    app.newForm(Template("Order").field("Name").field("Terms", text().byDefault("Net 30")));
    // Defaults are filled in when the form is made, but they don't count as a change: there is
    // nothing to commit, and closing needs no question.
    EXPECT_EQ(app.value("Terms"), "Net 30");
    EXPECT_FALSE(app.form().modified);
    EXPECT_FALSE(app.form().pendingChanges.commit());
    EXPECT_NE(app.form().uniqueId, UniqueId());
}

TEST_F(FormDocument, OpeningAFileTwiceShowsItsWindow) {
    app.newForm(Template("Order").field("Name"));
    app.saveAs("First.VFM");
    const Form* first = &app.form();
    app.newForm(Template("Other").field("Name"));
    app.openForm("First.VFM");
    // The address shows that it is the same Form object and not a second one read from the file.
    // The titles stay in the order in which the windows were made, although the first is now in
    // front.
    EXPECT_EQ(&app.form(), first);
    EXPECT_THAT(app.titles(), ElementsAre("First.VFM", "Untitled"));
}

TEST_F(FormDocument, SaveDialogSetsThePasswordAndCarriesTheTemplate) {
    // Control numbers from two kinds of dialog: the first two belong to the file dialog, the
    // others to the password dialogs.
    constexpr int withPassword = 106, withTemplate = 107, password = 101, verification = 102;
    // Serves both for setting a password and for asking for it, since the verification box is
    // filled only where the dialog has one. The returned handler holds its own copy of the text
    // because it runs after this call has returned.
    const auto typePassword = [&](std::string text) {
        return [this, text](Dialog& dialog) {
            app.fill(dialog[password], text);
            if (dialog.find(verification)) app.fill(dialog[verification], text);
            app.clickButton(dialog, "OK");
        };
    };
    const std::string file = app.folder.path("Secret.VFM");
    app.newForm(Template("Order").field("Name"));
    app.enter("Name", "Ann");
    app.onDialog("FILEDIALOG", [&](Dialog& dialog) {
        app.click(dialog[withPassword]);
        app.click(dialog[withTemplate]);
        // Set up while the file dialog is open but before the file name is entered, because
        // accepting the name is what brings up the password dialog.
        app.onDialog("SETPASSWORD", typePassword("open sesame"));
        app.enterFileName(dialog, file);
    });
    app.command(command::saveFormAs);
    app.command(command::closeForm);
    // With the template file gone, the form can open only from the copy that was saved inside it.
    platform::removeFile(app.path("Order.VTM"));

    app.onDialog("FILEDIALOG", [&](Dialog& dialog) {
        // A wrong password opens no form but leaves the file dialog up, so the same dialog takes
        // the second try. The messages of the first try are cleared in between.
        app.onDialog("GETPASSWORD", typePassword("guess"));
        app.enterFileName(dialog, file);
        EXPECT_FALSE(app.hasForm());
        app.takeMessages();
        app.onDialog("GETPASSWORD", typePassword("open sesame"));
        app.enterFileName(dialog, file);
    });
    app.command(command::openForm);
    EXPECT_EQ(app.value("Name"), "Ann");
}

TEST_F(FormDocument, ReturnInTheListOfFileTypesAndAtTheQuestionKeepsTheFileThatSaveAsWouldOverwrite) {
    app.newForm(Template("Order").field("Name"));
    app.saveAs("Old.VFM");
    // Taken before "Ann" is entered, so that any overwriting would show as a difference at the
    // end.
    const std::optional<std::string> old = platform::readFile(app.form().fileName);
    app.enter("Name", "Ann");
    app.onDialog("FILEDIALOG", [&](Dialog& dialog) {
        // Alt+T goes to the list of types and Alt+Down opens it. The Enter that closes the list
        // must not also accept the dialog.
        app.press("Alt+T");
        app.press("Alt+Down");
        app.press("Enter");
        ASSERT_TRUE(dialog.isShown()) << "Return in the open list only takes the type";
        app.press("Alt+N");
        app.type("Old");
        // Enter at the question must mean no. The name was typed as "Old", and the question about
        // Old.VFM shows that the extension is added before the check for an existing file.
        app.onDialog("MSGBOX", [&](Dialog&) { app.press("Enter"); });
        app.press("Enter");
        EXPECT_THAT(app.takeMessage(), testing::EndsWith("Old.VFM already exists. Do you want to overwrite?"));
        ASSERT_TRUE(dialog.isShown());
        app.clickButton(dialog, "Cancel");
    });
    app.command(command::saveFormAs);
    EXPECT_EQ(platform::readFile(app.path("Old.VFM")), old);
    EXPECT_EQ(app.value("Name"), "Ann");
}

TEST_F(FormDocument, SaveAsksBeforeReplacingAFileThatAnotherWroteSinceItWasReadOrSaved) {
    enum class Answer { yes, noAndCancel, noAndOtherName };
    struct Case {
        bool reopened;
        bool inPlace;
        Answer answer;
    };
    // The rows mix three things: whether the form was reopened after its last save, whether the
    // file is written in place or replaced, and the answer given. Both ways of changing the file
    // and both ways of having come to know it occur with more than one answer or setting.
    for (const Case each : {Case{false, true, Answer::yes}, Case{true, false, Answer::noAndCancel},
                            Case{false, false, Answer::noAndOtherName}, Case{true, true, Answer::noAndCancel}}) {
        SCOPED_TRACE(testing::Message() << each.reopened << each.inPlace << static_cast<int>(each.answer));
        const platform::Path shared = app.path("Shared.VFM"), mine = app.path("Mine.VFM");
        // Each round begins without the files of the round before, so that its first save finds no
        // file to ask about.
        platform::removeFile(shared);
        platform::removeFile(mine);
        app.newForm(Template("Order").field("Name"));
        app.enter("Name", "Bob");
        app.saveAs("Shared.VFM");
        // The content with "Bob" is kept while the form goes on to save "Ann". Writing it back
        // later gives a valid form file that differs from what this form last wrote.
        const std::string others = platform::readFile(shared).value();
        app.enter("Name", "Ann");
        app.command(command::save);
        if (each.reopened) {
            app.command(command::closeForm);
            app.openForm("Shared.VFM");
        }
        app.enter("Name", "Cid");

        // A colleague's copy writes over the file; another filler's save puts a new file in its place.
        if (each.inPlace) {
            // Truncating and rewriting keeps the same file on the disk, whereas writeFile below
            // puts a new one in its place. Both have to be noticed.
            std::ofstream(shared.c_str(), std::ios::binary | std::ios::trunc) << others;
        } else {
            ASSERT_TRUE(platform::writeFile(shared, others));
        }
        if (each.answer == Answer::yes) {
            app.answer("Yes");
        } else {
            // Enter takes the default, which is No and leads to the file dialog handled next.
            app.onDialog("MESSAGE", [&](Dialog&) { app.press("Enter"); });
        }
        if (each.answer == Answer::noAndCancel) {
            app.onDialog("FILEDIALOG", [&](Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
        } else if (each.answer == Answer::noAndOtherName) {
            app.answerFileDialog(mine.text());
        }
        app.command(command::save);
        EXPECT_THAT(app.takeMessage(), testing::EndsWith("Shared.VFM has been replaced or changed on the disk since "
                                                         "this form was opened or last saved. Save this form over "
                                                         "it?\n\nNo keeps that file as it is, and lets you save this "
                                                         "form under another name."));
        // Only Yes may touch the other's content. The form stays modified only after the cancel,
        // as in the other two cases it was written, to one file or the other.
        EXPECT_EQ(platform::readFile(shared) == others, each.answer != Answer::yes);
        EXPECT_EQ(app.form().modified, each.answer == Answer::noAndCancel);
        EXPECT_EQ(app.value("Name"), "Cid");

        // The file stays another's until the form writes it; what the form wrote itself is no news to it.
        if (each.answer == Answer::noAndCancel) {
            // Cancelling must not count as having accepted the changed file, so the next save asks
            // again.
            app.answer("Yes");
            app.command(command::save);
            EXPECT_THAT(app.takeMessage(), testing::HasSubstr("Save this form over it?"));
        }
        // No answer is set up for this save: the form has just written the file itself, so no
        // question may come. After saving under another name, the form goes on with that file.
        app.enter("Name", "Dee");
        app.command(command::save);
        EXPECT_FALSE(app.form().modified);
        EXPECT_EQ(app.form().fileName, each.answer == Answer::noAndOtherName ? mine : shared);
        app.command(command::closeForm);
    }
}

TEST_F(FormDocument, PreviewOfAFormWithoutItsTemplateSaysSoWithoutAMessage) {
    constexpr int previewButton = 101, previewArea = 102, description = 103;
    app.newForm(Template("Order").field("Name").description("For ordering"));
    app.saveAs("Lost.VFM");
    platform::removeFile(app.path("Order.VTM"));
    app.onDialog("FILEDIALOG", [&](Dialog& dialog) {
        app.click(dialog[previewButton]);
        // Taken before a file is selected, as the picture to compare with. The preview has to
        // differ from it even though the template is gone, while the description still comes from
        // the form file.
        const platform::Image blank = app.grab(dialog[previewArea]);
        app.selectFile(dialog, "Lost.VFM");
        EXPECT_EQ(dialog[description].text(), "For ordering");
        EXPECT_FALSE(test::samePixels(app.grab(dialog[previewArea]), blank));
        app.clickButton(dialog, "Cancel");
    });
    app.command(command::openForm);
}

TEST_F(FormDocument, CommentPageIsTypedIntoSavedAndDeletedInMidEdit) {
    app.newForm(Template("Order").field("Name"));
    // Puts the new page's field straight into edit, so the typing needs no click. The field is
    // named "Field2", as "Name" is already there.
    MAKECOMMENTPAGE();
    app.type("first\nsecond");
    app.saveAndReopen();
    EXPECT_EQ(app.value("Field2"), "first\nsecond");

    app.clickField("Field2");
    app.type("x");
    // The field is deleted while "x" is still in its edit. The view must fall back to page 1, the
    // only one left.
    DELETECOMMENTPAGE();
    app.settle();
    EXPECT_EQ(app.pageNumber(), 1);
    EXPECT_EQ(app.form().GETTOTALPAGES(), 1);
    EXPECT_TRUE(app.form().modified);
    // Undo is called when the field last typed into is gone. There is no check after it: the call
    // only has to come through.
    app.command(command::undo);
}

TEST_F(FormDocument, AClickBelowACommentAddsLinesOnlyForWhatIsTypedThere) {
    app.newForm(Template("Order").field("Name"));
    MAKECOMMENTPAGE();
    app.type("first");
    app.saveAndReopen();
    app.command(command::nextPage);
    const FORMFIELD& comment = app.field("Field2");
    const Point below{comment.GETX() + 2000, comment.GETY() + 5000};
    // The first round only clicks and must leave "first" and the unmodified state alone. The
    // second types an "x", which has to be preceded by the blank lines that bring it down to the
    // place clicked.
    for (const bool typing : {false, true}) {
        app.clickPage(below);
        app.clickPage({below.x, below.y + 1000});
        if (typing) app.type("x");
        // Leaving the page finishes the edit, which is when added lines would be stored. The end
        // of the loop goes back to the comment page for the next round.
        app.command(command::previousPage);
        EXPECT_EQ(app.form().modified, typing);
        const std::string text = app.value("Field2");
        if (typing) {
            EXPECT_THAT(text, testing::StartsWith("first\n\n"));
            EXPECT_THAT(text, testing::EndsWith("\nx"));
        } else {
            EXPECT_EQ(text, "first");
        }
        app.command(command::nextPage);
    }
}

TEST_F(FormDocument, FontCommandsWithNothingSelectedSetTheFontForNewText) {
    app.newForm(Template("Blank"));
    // The style command is worked out from the style's place in the list, while the size command
    // carries the size itself as its distance from otherFontSize, here 12. The size is set second,
    // so it must leave the Title style, bold and Arial in place.
    HANDLETEXTSTYLE(command::textStyles.commandAt(static_cast<int>(Style::title)));
    HANDLEFONTSIZE(command::otherFontSize + 12);
    EXPECT_EQ(activeFormView()->font.getStyle(), app.form().GETSTYLE("Title"));
    EXPECT_EQ(lastFontAttributes.size, 12);
    EXPECT_TRUE(lastFontAttributes.bold);
    EXPECT_EQ(lastFontName, "Arial");
}

TEST_F(FormDocument, CentredPageIsRepaintedInPartsAsItIsAsAWhole) {
    const auto smallSheet = [](Form& form) { form.GETPAGE(1)->SETPAGESIZE(PageSize::custom, 4000, 3000); };
    app.newForm(Template("Card").table("T", {.columns = {{"A"}, {"B"}}, .rows = 4}).with(smallSheet));
    // Makes sure that the small sheet really is moved down in the window. With no offset, a
    // partial repaint that left it out would go unnoticed.
    ASSERT_GT(app.form().GETPAGE(1)->displayYOffset, 500);
    app.type("one\ttwo\tthree\t");
    // Closes the edit that the last tab opened, so that neither picture has one in it.
    ASSERT_TRUE(activeFormView()->finishedit(false));
    app.settle();

    // Grabbed before repaintWindow, while the window still shows what the separate repaints for
    // the entries have left. Any cell drawn in the wrong place would differ from the full repaint.
    const platform::Image inParts = app.grab(app.display());
    app.form().repaintWindow();
    app.settle();
    EXPECT_TRUE(test::samePixels(inParts, app.grab(app.display())));
}

}  // namespace
}  // namespace vireo
