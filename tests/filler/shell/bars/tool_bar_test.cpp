/*
 * Works the bar of icons as a user does, with clicks, menu picks and dialog answers, and reads the
 * outcome from the bar, the frame's title and the stored settings. Tests of what is kept change
 * something, restart the application and look again. The handler for a dialog has to be registered
 * before the step that opens it, since that step runs the dialog. Icons are found by command id,
 * and a custom icon by the id it got when it was saved.
 */
#include "filler/shell/bars/tool_bar.h"

#include <set>

#include <gmock/gmock.h>

#include "filler/shell/bars/bar_settings.h"
#include "filler/shell/bars/icon_catalog.h"
#include "filler/shell/bars/icon_editor.h"
#include "filler/shell/bars/main_window.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/clipboard.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::BarPosition;
using platform::Dialog;
using platform::color::red;

class Tilebar : public test::FillerTest {
protected:
    // Looked up on each call, so that no reference to a bar is carried over app.restart() or
    // DESTROYTILEBAR().
    static MAINWINDOW& bar() { return *theToolBar(); }
    static bool has(int id) { return bar().shownState(id).has_value(); }
    static std::string setName() { return GETNTHICONDESCRIPTION(GETICONBARINDEX()); }

    // Waits until the icon is on the bar and enabled, because its state may follow the last action
    // with some delay. A failed ASSERT leaves just this helper; the test that called it goes on.
    void press(int id) {
        ASSERT_TRUE(app.waitUntil([id] { return has(id) && bar().shownState(id)->enabled; }));
        app.click(bar(), bar().buttonBounds(id).centre());
    }

    // The handler holds script and button by reference, so the dialog has to open and close before
    // this returns. The script runs first, and then the named button ends the dialog.
    void configure(const test::Ui::Script& script, std::string_view button = "OK") {
        app.onDialog("Configure Tilebar", [&](Dialog& dialog) {
            script(dialog);
            app.clickButton(dialog, button);
        });
        app.pick(command::configureToolBar);
    }
};

// The set of icons changes with the form: "Default" without one, "Filler" once a form is open, and
// "Default" again after the form has closed.
TEST_F(Tilebar, FollowsTheFormsAndIssuesTheirCommands) {
    EXPECT_EQ(setName(), "Default");
    EXPECT_FALSE(has(command::save));

    app.newForm(Template("Memo").field("Text"));
    EXPECT_EQ(setName(), "Filler");
    // Nothing has been drawn yet. The drag below gives undo something to take back, and press()
    // then waits for the icon to become enabled.
    EXPECT_FALSE(bar().stateOf(command::undo).enabled);
    press(command::rectangleTool);
    app.dragOnPage({500, 1500}, {1500, 2000});
    EXPECT_EQ(app.annotations().size(), 1U);
    press(command::undo);
    EXPECT_TRUE(app.annotations().empty());

    app.command(command::nextToolBar);
    EXPECT_EQ(setName(), "Default");
    // Steps on from "Default", so that the last check does not merely find the set that was chosen
    // by hand.
    app.command(command::nextToolBar);
    // The answer is lined up before the command that asks the question.
    app.answer("No");
    app.pick(command::closeForm);
    app.takeMessage();
    EXPECT_EQ(setName(), "Default");
}

TEST_F(Tilebar, HelpTakesThePlaceOfTheTitleWhileTheMouseIsOnAnIcon) {
    const std::string title = app.frame().text();
    app.mouseMove(bar(), bar().buttonBounds(command::openForm).centre());
    EXPECT_THAT(app.frame().text(), testing::StartsWith("Open an existing Forms document"));
    app.mouseMove(app.frame(), {300, 300});
    EXPECT_EQ(app.frame().text(), title);
}

TEST_F(Tilebar, FloatsAndDocksAgainAndIsStillFloatingAfterARestart) {
    // Docked at the left first, so that docking again can be told from a return to the usual place
    // at the top.
    configure([&](Dialog& dialog) { app.choose(dialog[barDialog::position], "Left"); });
    app.command(command::floatToolBar);
    EXPECT_EQ(bar().position(), BarPosition::floating);
    app.command(command::floatToolBar);
    EXPECT_EQ(bar().position(), BarPosition::left);

    // Left floating on purpose: the restart has to bring back both the state and the corner.
    app.command(command::floatToolBar);
    const platform::Point corner = bar().screenBounds().topLeft();
    app.restart();
    EXPECT_EQ(tilebarSettings().text("IconBarPosition0"), "5");
    EXPECT_EQ(bar().position(), BarPosition::floating);
    EXPECT_TRUE(ISICONBARVISIBLE());
    EXPECT_EQ(bar().screenBounds().topLeft(), corner);
    app.command(command::floatToolBar);
    // Within one run the bar went back to the left; after a restart it docks at the top, so the
    // side it had before floating is not carried over.
    EXPECT_EQ(bar().position(), BarPosition::top);
}

TEST_F(Tilebar, ConfigurationCountsOnlyWithOKAndIsKept) {
    // Measured beforehand, so that "Large" is checked by comparison and no pixel width is fixed
    // here.
    const int usualWidth = bar().buttonBounds(command::openForm).width();
    // Run twice, with Cancel and then with OK, so the same steps show that the button alone
    // decides whether they count.
    const auto change = [&](Dialog& dialog) {
        app.choose(dialog[barDialog::chosen], "New Form", true);
        app.choose(dialog[barDialog::available], "Script Debugger", true);
        app.clickButton(dialog, "Move Up");
        app.choose(dialog[barDialog::size], "Large");
        // Pressed while the dialog is open. No file dialog is prepared for, so the test counts on
        // the press not opening one.
        bar().onPressed(command::openForm);
    };
    configure(change, "Cancel");
    EXPECT_TRUE(has(command::newForm));

    configure(change);
    app.restart();
    EXPECT_FALSE(has(command::newForm));
    EXPECT_EQ(bar().iconSets().front().icons.front(), command::scriptDebugger);
    EXPECT_GT(bar().buttonBounds(command::openForm).width(), usualWidth);
    EXPECT_EQ(tilebarSettings().text("IconSize"), "3");

    configure([&](Dialog& dialog) { app.clickButton(dialog, "Reset"); });
    EXPECT_TRUE(has(command::newForm));
    // Reset removes the stored list altogether instead of writing the usual icons into it.
    EXPECT_FALSE(tilebarSettings().find("DefaultIcons"));
}

TEST_F(Tilebar, SenselessSettingsGiveAUsableBar) {
    app.restart({"-Embedding"});
    // The bar goes before the values are set, so that nothing it might store on its way out can
    // replace them.
    DESTROYTILEBAR();
    // The first pair is spelled out because it fixes the element type; the braced entries after it
    // are converted to that. The values cover a size and a position out of range, an unknown set,
    // a rectangle with a letter in it and a list with negative, empty and non-numeric entries.
    for (const auto& [key, value] : {std::pair{"IconSize", "9"},
                                     {"IconSet0", "Gone"},
                                     {"IconBarPosition0", "77"},
                                     {"IconBarRect0", "1,2,x"},
                                     {"DefaultIcons", "-4,1043,99999999,100001,,x"}}) {
        tilebarSettings().set(key, value);
    }
    app.restart();
    EXPECT_EQ(bar().position(), BarPosition::top);
    EXPECT_TRUE(has(command::openForm));
    EXPECT_FALSE(has(CustomIcon::firstId));
}

TEST_F(Tilebar, RepaintedIconIsKeptInTheSettingsAndIssuesItsCommand) {
    // The same division into cells as the editor's grid, used to turn an icon pixel into a click
    // position. It has to match the editor's own, or the clicks land in other cells.
    const IconGrid grid({325, 325}, {IconBitmap::usualSide, IconBitmap::usualSide});
    constexpr platform::Color blue = platform::rgb(0, 0, 51);
    configure([&](Dialog& dialog) {
        app.choose(dialog[barDialog::available], "Float or Dock Tilebar");
        app.onDialog("Edit Icon", [&](Dialog& editor) {
            // A double click chooses for the right button and leaves the left one its colour, even if that is the same.
            app.click(editor[iconEditor::colorBar], {20, 5});
            app.click(editor[iconEditor::colorBar], {5, 5});
            app.doubleClick(editor[iconEditor::colorBar], {5, 5});
            app.click(editor[iconEditor::colorBar], {20, 5}, test::Ui::rightButton);
            // By now the left button holds black, from its click at {5, 5}, and the right one
            // blue, from the right click at {20, 5}. So cell {0, 0} turns black and {19, 1} blue.
            app.click(editor[iconEditor::grid], grid.cellOf({0, 0}).centre());
            app.click(editor[iconEditor::grid], grid.cellOf({19, 1}).centre(), test::Ui::rightButton);
            app.fill(editor[iconEditor::description], "Float");
            app.clickButton(editor, "Save");
        });
        app.clickButton(dialog, "Edit Icon...");
        app.clickButton(dialog, "Add");
    });
    EXPECT_TRUE(platform::exists(platform::settingsFolder() / "ICONS" / "ICON1.BMP"));

    app.restart();
    const CustomIcon icon = readCustomIcon(CustomIcon::firstId).value();
    EXPECT_EQ(icon.description, "Float");
    EXPECT_EQ(icon.bitmap.pixel({0, 0}), platform::color::black);
    EXPECT_EQ(icon.bitmap.pixel({19, 1}), blue);
    // The cell above the blue one is still white, which shows that the click met the right row and
    // painted one cell.
    EXPECT_EQ(icon.bitmap.pixel({19, 0}), platform::color::white);
    // The new icon was made from "Float or Dock Tilebar" and has to issue that command under its
    // own id.
    press(icon.id);
    EXPECT_EQ(bar().position(), BarPosition::floating);
}

TEST_F(Tilebar, PastedPictureIsScaledToTheIcon) {
    // 50 by 30 is not square, so the count of red pixels below comes out right only if the picture
    // is stretched over the whole icon, with no margin left.
    const auto picture = [] { return platform::Image::fromPixels({50, 30}, std::vector(size_t{50} * 30, red)); };
    platform::setClipboard({{}, {}, {}, picture});
    app.onDialog("Edit Icon", [&](Dialog& editor) {
        app.press("Ctrl+V");
        app.clickButton(editor, "Save");
    });
    const IconBitmap bitmap = readCustomIcon(editCustomIcon({}).value()).value().bitmap;
    EXPECT_EQ(test::countPixels(bitmap.image(), red), IconBitmap::usualSide * IconBitmap::usualSide);
}

TEST_F(Tilebar, EnterAfterNewIconSavesTheDrawingInsteadOfWipingIt) {
    const IconGrid grid({325, 325}, {IconBitmap::usualSide, IconBitmap::usualSide});
    app.onDialog("Edit Icon", [&](Dialog& editor) {
        app.clickButton(editor, "New Icon");
        app.click(editor[iconEditor::grid], grid.cellOf({3, 4}).centre());
        // No click on Save follows. Enter has to store the drawing, although New Icon was the last
        // button pressed and would clear it if Enter pressed it again.
        app.press("Enter");
    });
    const IconBitmap bitmap = readCustomIcon(editCustomIcon({}).value()).value().bitmap;
    EXPECT_EQ(bitmap.pixel({3, 4}), platform::color::black);
}

TEST_F(Tilebar, EveryIconHasAPictureOfItsOwnAndALineOfHelp) {
    // Holds the pictures as file contents; insert() reports false for a picture that an earlier
    // icon already has.
    std::set<std::string> pictures;
    for (const CommandIcon& icon : commandIcons()) {
        const IconBitmap bitmap(icon.drawing.icon().bitmap(IconBitmap::usualSide));
        EXPECT_GT(test::inkBounds(bitmap.image()).width(), 8) << icon.name;
        EXPECT_TRUE(pictures.insert(bitmap.toFile()).second) << icon.name;
        EXPECT_NE(helpLineOfCommand(icon.command), "") << icon.name;
    }
}

}  // namespace
}  // namespace vireo
