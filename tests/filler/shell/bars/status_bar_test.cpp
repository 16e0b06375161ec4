/*
 * Works the cells of the status bar as a user would and checks their text, their lists and their
 * effect on the form. Most tests go through choose, which opens a cell's popup list and clicks an
 * item, and then read the cell back with textOf or its list with statusListOf. The bar is reached
 * through theStatusBar(), so the helpers need no form of their own, and some checks run before one
 * is opened.
 */
#include "filler/shell/bars/status_bar.h"

#include <gmock/gmock.h>

#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/shell/bars/status_lists.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/window/form_state.h"
#include "platform/bars/popup_list.h"
#include "platform/bars/status_bar.h"
#include "platform/system/files.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;

class StatusCells : public test::FillerTest {
protected:
    static std::string textOf(int cell) { return theStatusBar()->cellText(cell); }
    static platform::Point middleOf(int cell) { return theStatusBar()->cellBounds(cell).centre(); }

    void click(int cell) { app.click(*theStatusBar(), middleOf(cell)); }

    // The popup is clicked by row, so the item's index in statusListOf must match its row in the
    // popup. An item that is not listed at that moment fails the test. The method returns void
    // because the ASSERT macros of GoogleTest need that.
    void choose(int cell, std::string_view item) {
        click(cell);
        auto* popup = dynamic_cast<platform::PopupList*>(app.findWindow("POPUPLIST"));
        ASSERT_TRUE(popup);
        const std::vector<std::string> items = statusListOf(cell, {}).items;
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item;
        app.click(*popup, popup->reveal(static_cast<int>(found - items.begin())).centre());
    }
};

TEST_F(StatusCells, FaceAndSizeOfATextAreRepaintedAndSaved) {
    app.newForm(Template("Memo").label("Memo", {0, 0, 2000, 300}));
    app.command(command::textTool);
    app.clickPage({1000, 1500});
    app.type("Urgent");
    // Clicking away ends the typing and deselects the text, as before each later grab, so that the
    // pictures differ by the text and not by its handles.
    app.clickPage({5000, 3000});
    const platform::Image before = app.grab(app.display());

    const GRAPHIC& text = *app.annotations().at(0);
    app.answerPopupMenu("");
    app.clickPage({text.GETX() + text.GETWIDTH() / 2, text.GETY() + text.GETHEIGHT() / 2}, test::Ui::rightButton);
    ASSERT_EQ(app.selection().size(), 1U);
    choose(_FONTBUTTON, "Courier New");
    choose(_POINTSIZEBUTTON, "18");
    EXPECT_EQ(textOf(_FONTBUTTON), "Courier New");
    EXPECT_EQ(textOf(_POINTSIZEBUTTON), "18");
    app.clickPage({5000, 3000});
    const platform::Image after = app.grab(app.display());
    EXPECT_FALSE(test::samePixels(after, before));

    app.saveAndReopen();
    app.clickPage({5000, 3000});
    EXPECT_EQ(as<TEXT>(app.annotations().at(0))->GETBASEFONT()->getName(), "Courier New");
    // The name above proves only that the face was saved. Equal pixels prove the size as well.
    EXPECT_TRUE(test::samePixels(app.grab(app.display()), after));
}

TEST_F(StatusCells, PagesAreTurnedAndListedAroundTheCurrentOne) {
    Template design("Long");
    // Adds 24 pages to the first, 25 in all.
    for (int page = 1; page < 25; ++page) design.page();
    app.newForm(design);
    // A double click counts as two clicks: from page 1 to page 3.
    app.doubleClick(*theStatusBar(), middleOf(_PAGEDOWNBUTTON));
    EXPECT_EQ(app.pageNumber(), 3);
    // The list holds only pages near the current one, so page 23 is reached in steps, each
    // choosing a page that the list then shows.
    for (const char* page : {"10", "15", "20", "23"}) choose(_PAGENUMBERBUTTON, page);
    const StatusList list = statusListOf(_PAGENUMBERBUTTON, {});
    EXPECT_THAT(list.items,
                testing::ElementsAre("16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "Other..."));
    // The index of page 23 in a list that starts at 16.
    EXPECT_EQ(list.current, 7);
    click(_PAGEUPBUTTON);
    EXPECT_THAT(textOf(_PAGENUMBERBUTTON), testing::HasSubstr("22"));
}

TEST_F(StatusCells, ZoomMarksOnlyAScaleThatItsListHas) {
    app.newForm(Template("Memo").field("Text"));
    choose(_SPACEBUTTON, "125");
    EXPECT_EQ(textOf(_SPACEBUTTON), "125%");
    EXPECT_EQ(statusListOf(_SPACEBUTTON, {}).current, 4);
    click(_SPACEBUTTON);
    // The list opens at the current scale, so Down goes from 125 to the next entry, 150.
    app.press("Down");
    app.press("Enter");
    EXPECT_EQ(textOf(_SPACEBUTTON), "150%");
    ZOOM(1.1F);
    EXPECT_EQ(textOf(_SPACEBUTTON), "110%");
    // 110 is not in the list, so the cell shows it but no entry is marked.
    EXPECT_EQ(statusListOf(_SPACEBUTTON, {}).current, -1);
}

TEST_F(StatusCells, CommentGoesFromTheFileToTheTimeAndTheStatusLine) {
    // With no form open, the cell shows the current folder. Once a form is saved, it shows the
    // file, and each click goes on to the time, the status line and the file again.
    EXPECT_EQ(textOf(_COMMENTBUTTON), platform::currentFolder().text());
    app.newForm(Template("Memo").field("Text"));
    app.saveAs("Note.VFM");
    EXPECT_THAT(textOf(_COMMENTBUTTON), testing::EndsWith("Note.VFM"));
    click(_COMMENTBUTTON);
    EXPECT_THAT(textOf(_COMMENTBUTTON), testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]+ +[0-9]+:[0-9]+.*"));
    click(_COMMENTBUTTON);
    EXPECT_EQ(textOf(_COMMENTBUTTON), app.status());
    click(_COMMENTBUTTON);
    EXPECT_THAT(textOf(_COMMENTBUTTON), testing::EndsWith("Note.VFM"));
}

TEST_F(StatusCells, TilebarIsHiddenAndComesBackWithTheChosenSet) {
    choose(_SIDEBARBUTTON, "Hide Tilebar");
    EXPECT_FALSE(ISICONBARVISIBLE());
    // While the bar is hidden, the list no longer offers to hide it. Choosing a set is what brings
    // it back, and the index counts from 0, so "Filler" is 1.
    EXPECT_THAT(statusListOf(_SIDEBARBUTTON, {}).items, testing::ElementsAre("Default", "Filler"));
    choose(_SIDEBARBUTTON, "Filler");
    EXPECT_TRUE(ISICONBARVISIBLE());
    EXPECT_EQ(GETICONBARINDEX(), 1);
}

}  // namespace
}  // namespace vireo
