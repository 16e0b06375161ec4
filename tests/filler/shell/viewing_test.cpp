/*
 * Drives the form filler as a user would, through menus, keys, scroll bars, wheel and dialogs, and
 * checks what its window then shows. The fixture turns a template into an open form, and its two
 * short accessors read the scroll origin and scale from the form state, which both bars, the wheel
 * and the zoom commands change. Origins are in form units, so tests that look at the screen
 * convert them with pixelOf first. Dialog handlers are set up before the command that opens the
 * dialog, since the dialog runs inside that command.
 */
#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/drawing_state.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/frame_window.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Orientation;
using platform::ScrollCode;

class Viewing : public test::FillerTest {
protected:
    // A template already has its first page, so page() is called from the second page on. Each
    // page carries its own number as a label.
    void newBook(int pages) {
        Template book("Book");
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) book.page();
            book.label(std::to_string(page), {0, 0, 1000, 300});
        }
        app.newForm(book);
    }

    Point origin() const { return app.state().surface.origin; }
    float zoom() const { return app.state().surface.zoom; }
};

// COERCECOORD changes its arguments in place. The expected values fit adding half a step of 10 and
// then cutting toward zero: -16 becomes -11 and then -10, not the nearer -20, while 25 becomes 30.
TEST(Geometry, PointsSnapToTheGridAndTurnedTextsGetTheirBox) {
    for (auto [given, expected] : {std::pair<Point, Point>{{-7, 14}, {0, 10}}, {{-16, 25}, {-10, 30}}}) {
        COERCECOORD(given.x, given.y);
        EXPECT_EQ(given, expected);
    }
    // The box is 40 wide and 10 high and turns about its left top corner at 100, 100. At 18 it
    // stands 40 high above the corner, at 36 it lies to the left and above, at 54 it hangs 40 down
    // on the left.
    constexpr Region text{100, 100, 140, 110};
    EXPECT_EQ(ROTATE(text, 18), (Region{100, 60, 110, 100}));
    EXPECT_EQ(ROTATE(text, 36), (Region{60, 90, 100, 100}));
    EXPECT_EQ(ROTATE(text, 54), (Region{90, 100, 100, 140}));
}

TEST_F(Viewing, WheelAndBarScrollAlikeAndMoveTheControlsWithoutRemakingThem) {
    app.newForm(Template("List").field("Size", comboBox({"S", "L"}).at({0, 3000, 2000, 450})));
    platform::Control& combo = app.listOf("Size");
    const int top = combo.bounds().top;

    app.scroll(app.display(), Orientation::vertical, ScrollCode::lineDown);
    EXPECT_EQ(origin().y, 500);
    app.wheel(app.display(), 1);
    EXPECT_EQ(origin().y, 1000);
    // The same address shows that the control was moved and not made anew. The two steps of 500
    // units add up to 1000, which is one inch of pixels on the screen.
    EXPECT_EQ(&app.listOf("Size"), &combo);
    EXPECT_EQ(combo.bounds().top, top - platform::pixelsPerInch);

    // Thumb position 1000 is the far end of the bar, where the bottom of the window reaches 11001.
    app.scroll(app.display(), Orientation::vertical, ScrollCode::thumbPosition, 1000);
    EXPECT_EQ(origin().y, 11001 - app.state().visibleSize(1).y);
    EXPECT_EQ(app.display().scrollPosition(Orientation::vertical), 1000);
}

TEST_F(Viewing, ScrollsToTheEndOfATableThatHasOutgrownItsPage) {
    app.newForm(Template("Long").table("List", {.columns = {{"", text()}}, .grows = true, .place = Box{0, 9500}}));
    // Twelve rows are filled, and the Tab after the last one leaves a thirteenth, which the test
    // looks up as List_A13. Reopening makes the scroll range depend on what was saved.
    for (int row = 0; row < 12; ++row) app.type("x\t");
    app.saveAndReopen();
    app.scroll(app.display(), Orientation::vertical, ScrollCode::thumbPosition, 1000);
    const Coord end = app.field("List_A13").getRegion(true).bottom;
    // Without a table that reaches below the form's height, the last check would prove nothing
    // about growth.
    ASSERT_GT(end, app.form().GETHEIGHT());
    EXPECT_GE(origin().y + app.state().visibleSize(1).y, end);
}

// The first PgDown reaches the bottom of page 1, the second the top of page 2. PgUp from there
// lands at the bottom of page 1, not its top. Of the five presses that follow, two reach the
// bottom of page 2 and the rest change nothing.
TEST_F(Viewing, PageKeysGoOnToTheNeighbouringPageAtTheEnds) {
    newBook(2);
    app.press("PgDown");
    const Coord bottom = origin().y;
    app.press("PgDown");
    EXPECT_EQ(app.pageNumber(), 2);
    EXPECT_EQ(origin().y, 0);
    app.press("PgUp");
    EXPECT_EQ(app.pageNumber(), 1);
    EXPECT_EQ(origin().y, bottom);
    app.press("PgDown", 5);
    EXPECT_EQ(app.pageNumber(), 2);
    EXPECT_EQ(origin().y, bottom);
    EXPECT_FALSE(app.enabled(command::nextPage));
}

TEST_F(Viewing, GoToPageListsTenPagesAroundTheCurrentOne) {
    newBook(25);
    app.onDialog("GOTOPAGE", [&](platform::Dialog& dialog) { app.choose(dialog[100], "12", true); });
    app.pick("Page|Go To Page|Other");
    EXPECT_EQ(app.state().pageText(), "12 of 25");
    EXPECT_EQ(app.frame().menu()->find(command::firstGoToPage)->text, "8");
    EXPECT_TRUE(app.menuItem(app.frame(), "Page|Go To Page|12")->checked);
    // The items have consecutive command numbers, and the first stands for page 8, so the third
    // leads to page 10.
    app.pick(command::firstGoToPage + 2);
    EXPECT_EQ(app.pageNumber(), 10);

    newBook(3);
    EXPECT_FALSE(app.menuItem(app.frame(), command::goToOtherPage));
    // With three pages the offsets 0 to 2 are in use, and the fourth item must be absent.
    EXPECT_FALSE(app.menuItem(app.frame(), command::firstGoToPage + 3));
}

TEST_F(Viewing, CommentPageIsAddedSavedAndDeletedWithItsUndoStep) {
    newBook(2);
    EXPECT_FALSE(app.enabled(command::deletePage));
    app.pick("Create|New Page");
    app.type("See me");
    app.saveAndReopen();
    app.pick("Page|Go To Page|2");
    // The line leaves an undo step on the page that is about to go. Once the page is deleted, undo
    // must be off, or it would reach for a page that no longer exists.
    app.pick("Create|Line");
    app.dragOnPage({1000, 1000}, {2000, 2000});

    const std::string shown = app.state().pageText();
    // Enter takes the default button, so this checks that the default is the harmless answer.
    app.onDialog("MESSAGE", [&](platform::Dialog&) { app.press("Enter"); });
    app.pick("Page|Delete Page");
    EXPECT_EQ(app.takeMessage(), "Are you sure you wish to delete this page?");
    EXPECT_EQ(app.state().pageText(), shown) << "Enter keeps the page";

    app.answer("Yes");
    app.pick("Page|Delete Page");
    EXPECT_EQ(app.takeMessage(), "Are you sure you wish to delete this page?");
    EXPECT_EQ(app.state().pageText(), "1 of 2");
    EXPECT_FALSE(app.enabled(command::undo));
}

TEST_F(Viewing, ZoomStaysWithinItsLimitsAndThePreviousViewComesBack) {
    newBook(1);
    // One step up from 3.9 would pass the upper limit, so the zoom has to stop at exactly 4. Going
    // back restores the scroll origin as well as the scale.
    ZOOM(3.9F);
    const Point before = origin();
    app.pick("View|Zoom In");
    EXPECT_EQ(zoom(), 4);
    EXPECT_FALSE(app.enabled(command::zoomIn));
    app.command(command::previousZoom);
    EXPECT_EQ(zoom(), 3.9F);
    EXPECT_EQ(origin(), before);

    // A scale this close to 1 still counts as actual size, while 0 is raised to the lower limit of
    // 0.25.
    ZOOM(1.005F);
    EXPECT_TRUE(app.checked(command::actualSize));
    ZOOM(0);
    EXPECT_EQ(zoom(), 0.25F);
    EXPECT_EQ(origin(), Point{});
    EXPECT_FALSE(app.enabled(command::zoomOut));
}

TEST_F(Viewing, WholePageCanBeReachedAtEveryScale) {
    newBook(1);
    const Point corner{app.state().currentPage->printableWidth(), app.state().currentPage->printableHeight()};
    // Tells whether a point of the form falls inside the window at the current scale and origin.
    const auto shown = [&](Point point) {
        return platform::Rect::at({}, app.display().insideSize()).contains(app.pixelOf(point));
    };
    app.pick("View|Fit Form to Window");
    EXPECT_TRUE(app.checked(command::fitToWindow));
    EXPECT_TRUE(shown({0, 0}) && shown(corner));

    ZOOM(4);
    // Both bars at 0 must show the left top corner, and both at 1000 the opposite one.
    for (const auto& [thumb, point] : {std::pair{0, Point{}}, {1000, corner}}) {
        app.scroll(app.display(), Orientation::horizontal, ScrollCode::thumbPosition, thumb);
        app.scroll(app.display(), Orientation::vertical, ScrollCode::thumbPosition, thumb);
        EXPECT_TRUE(shown(point));
    }
}

TEST_F(Viewing, EditAndItsFrameFollowZoomingScrollingAndResizing) {
    app.newForm(Template("Memo").field("To").field("From"));
    app.type("An");
    app.pick("View|Zoom In");
    app.wheel(app.display(), 2);
    app.pick("Window|Cascade");
    app.pick("View|Fit Form to Window");
    // This letter joins the first two only if the edit kept its text and its caret through all the
    // moves; the value is then Ann.
    app.type("n");

    const Region box = app.field("To").getRegion(true);
    const Point corner = app.pixelOf({box.left, box.top});
    // Three pixels each way leave room for the rounding of the frame's place.
    const platform::Rect aroundCorner{corner.x - 3, corner.y - 3, corner.x + 3, corner.y + 3};
    EXPECT_GT(test::countPixels(app.grab(app.display()), platform::color::red, aroundCorner), 0);

    app.clickField("From");
    EXPECT_EQ(app.value("To"), "Ann");
    EXPECT_EQ(app.fieldInEdit(), "From");
}

}  // namespace
}  // namespace vireo
