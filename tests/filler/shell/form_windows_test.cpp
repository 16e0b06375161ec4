/*
 * Checks how form windows live side by side: when closing asks about changes, how titles are
 * numbered, which window comes to the front and when a closed form goes. Tests open forms through
 * app, act by menu, key or the frame, and read the titles, which come in the order the windows
 * were made. app.value and app.form look at the window in front, so a value also shows which one
 * that is.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/frame_window.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;

class FormWindows : public test::FillerTest {
protected:
    // Without text the form stays unmodified and closes without a question. With text, the entry
    // is left in an open edit.
    void newMemo(std::string_view typed = {}) {
        app.newForm(Template("Memo").field("Text"));
        app.type(typed);
    }
};

TEST_F(FormWindows, ExitAsksAboutChangesAndCancelKeepsTheProgramRunning) {
    newMemo();
    app.saveAs("Memo.VFM");
    app.enter("Text", "changed");

    app.answer("Cancel");
    app.pick("File|Exit");
    EXPECT_EQ(app.takeMessage(), "Save Form Memo.VFM before closing?");
    EXPECT_TRUE(app.running());
    EXPECT_EQ(app.value("Text"), "changed");

    app.answer("Yes");
    app.pick("File|Exit");
    EXPECT_FALSE(app.running());
    EXPECT_THAT(app.folder.read("Memo.VFM"), HasSubstr("changed"));
}

TEST_F(FormWindows, EndOfTheDesktopSessionAsksToo) {
    newMemo("unsaved");
    app.answer("Cancel");
    // False holds up the end of the session, as after Cancel. No gives up the changes and lets it
    // go on.
    EXPECT_FALSE(app.frame().onQueryEndSession());
    app.answer("No");
    EXPECT_TRUE(app.frame().onQueryEndSession());
}

TEST_F(FormWindows, CloseAllStopsAtTheFirstRefusalWhichIsThenInFront) {
    newMemo();
    newMemo("second");
    newMemo("third");
    app.answer("Cancel");
    app.pick("Window|Close All");
    // The first memo is unchanged and closes silently, so the other two are renumbered before the
    // question comes: "second" is by then Untitled:1.
    EXPECT_THAT(app.titles(), ElementsAre("Untitled:1", "Untitled:2"));
    EXPECT_EQ(app.value("Text"), "second");
    EXPECT_EQ(app.takeMessage(), "Save Form Untitled:1 before closing?") << "the window's own title";

    app.answer("No");
    app.answer("No");
    app.pick("Window|Close All");
    // Once "second" has closed, the last window is alone with its title and loses its number,
    // hence the plain "Untitled".
    EXPECT_THAT(app.takeMessages(),
                ElementsAre("Save Form Untitled:1 before closing?", "Save Form Untitled before closing?"));
    EXPECT_FALSE(app.hasForm());
    EXPECT_FALSE(app.menuItem(app.frame(), command::save));
    // With no form open, the save key and undo have to do nothing.
    app.press("Ctrl+S");
    app.command(command::undo);
    EXPECT_TRUE(app.running());
}

TEST_F(FormWindows, TitlesAreNumberedOnlyWhileTheyAreTheSame) {
    newMemo();
    newMemo();
    EXPECT_THAT(app.titles(), ElementsAre("Untitled:1", "Untitled:2"));
    app.saveAs("Named.VFM");
    EXPECT_THAT(app.titles(), ElementsAre("Untitled", "Named.VFM"));
}

TEST_F(FormWindows, KeysGoRoundTheWindowsAndCloseOne) {
    for (int count = 0; count < 3; ++count) newMemo();
    // The third window is in front, so going forward wraps to the first. Two steps back then lead
    // over the third to the second.
    app.press("Ctrl+F6");
    EXPECT_EQ(app.frame().activeChild()->text(), "Untitled:1");
    app.press("Ctrl+Shift+F6", 2);
    EXPECT_EQ(app.frame().activeChild()->text(), "Untitled:2");
    app.press("Ctrl+F4");
    EXPECT_EQ(app.titles().size(), 2U);
}

TEST_F(FormWindows, FormWithoutScrollBarsGetsAWindowOfItsOwnSize) {
    app.newForm(Template("Card").field("Text").with([](Form& form) {
        form.options = {.startMaximised = false, .minimiseBox = false, .maximiseBox = false, .sizingFrame = false};
        form.GETPAGE(1)->SETPAGESIZE(PageSize::custom, 5000, 3000);
    }));
    // Page sizes are in thousandths of an inch: 5000 by 3000 gives 5 by 3 inches of pixels inside
    // the frame.
    EXPECT_EQ(app.display().insideSize(), (platform::Size{5 * platform::pixelsPerInch, 3 * platform::pixelsPerInch}));
}

TEST_F(FormWindows, SwitchingWindowsStoresTheEntryAndEachKeepsItsOwnUndo) {
    newMemo("one");
    newMemo("two");
    app.frame().mdiChildren().front()->activate();
    EXPECT_EQ(app.value("Text"), "one");
    // Undo takes back "one" in the first window only; "two" must still be there in the second.
    app.press("Ctrl+Z");
    EXPECT_EQ(app.value("Text"), "");
    app.frame().mdiChildren().back()->activate();
    EXPECT_EQ(app.value("Text"), "two");
}

TEST_F(FormWindows, FileThatIsOpenUnderAnotherNameComesToTheFront) {
    newMemo("kept");
    app.saveAs("Memo.VFM");
    // The link leads to the file already open, so its window is reused. The copy is another file
    // whose name differs only in case, so it gets its own window, but both titles are numbered as
    // if the same. This needs a file system that tells case apart.
    std::filesystem::create_symlink(app.path("Memo.VFM").native(), app.path("Link.VFM").native());
    std::filesystem::copy_file(app.path("Memo.VFM").native(), app.path("memo.VFM").native());
    newMemo();

    app.openForm("Link.VFM");
    EXPECT_THAT(app.titles(), ElementsAre("Memo.VFM", "Untitled"));
    EXPECT_EQ(app.value("Text"), "kept");
    app.openForm("memo.VFM");
    EXPECT_THAT(app.titles(), ElementsAre("Memo.VFM:1", "Untitled", "memo.VFM:2"));
}

TEST_F(FormWindows, FormThatIsClosedInTheMiddleOfItsOwnCommandGoesWhenThatHasEnded) {
    newMemo();
    app.onDialog("DOCINFO", [&](platform::Dialog& dialog) {
        // The command that shows the dialog is still using the form, so close can't finish here,
        // and even settling must not remove the form. It goes after OK, when the command has
        // returned.
        EXPECT_FALSE(app.state().close(false));
        app.settle();
        EXPECT_TRUE(app.hasForm());
        app.clickButton(dialog, "OK");
    });
    app.pick("File|Doc Info");
    EXPECT_FALSE(app.hasForm());
}

TEST_F(FormWindows, DocInfoShowsTheFileAndOnlyAConfirmedChangeModifiesTheForm) {
    constexpr int fileName = 100, description = 101, keywords = 102, pages = 104, formTemplate = 106;
    app.newForm(Template("Memo").field("Text").page().field("More"));
    app.saveAs("Memo.VFM");
    // An empty text leaves the boxes untouched, so that OK can be tried with nothing changed.
    const auto edit = [&](std::string_view text, std::string_view button) {
        app.onDialog("DOCINFO", [&](platform::Dialog& dialog) {
            EXPECT_EQ(dialog[fileName].text(), app.path("Memo.VFM").text());
            EXPECT_EQ(dialog[formTemplate].text(), "Memo.VTM");
            EXPECT_EQ(dialog[pages].text(), "2");
            if (!text.empty()) app.fill(dialog[description], text);
            if (!text.empty()) app.fill(dialog[keywords], "a\nb");
            app.clickButton(dialog, button);
        });
        app.pick("File|Doc Info");
    };
    edit("dropped", "Cancel");
    edit("", "OK");
    EXPECT_FALSE(app.form().modified);
    edit("Budget", "OK");
    EXPECT_TRUE(app.form().modified);

    app.saveAndReopen();
    EXPECT_EQ(app.form().description, "Budget");
    EXPECT_EQ(app.form().keywords, "a\nb");
}

}  // namespace
}  // namespace vireo
