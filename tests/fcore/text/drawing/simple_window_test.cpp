/*
 * Checks the drawing surface that maps page coordinates to pixels, and the shapes, bitmaps and
 * button faces drawn with it. Page units pass through page offset, scroll origin and zoom before
 * they become pixels at 96 to the inch, so 1000 standard units cover 96 pixels at zoom 1. A
 * surface either takes the canvas of its window for a while or borrows one through setupDCMode.
 * The drawing tests read single pixels back from an image canvas to see where the edges fell.
 */
#include "fcore/text/drawing/simple_window.h"

#include <gtest/gtest.h>

#include "fcore/text/drawing/primitives.h"
#include "fcore/text/drawing/vf_point.h"
#include "platform/gui/window.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

namespace color = platform::color;
using platform::Brush;
using platform::ImageCanvas;
using platform::Rect;

TEST(SimpleWindow, ConvertsThroughZoomAndScrollOriginAndBack) {
    SimpleWindow surface;
    surface.zoom = 2;
    surface.origin = {1000, 500};
    Coord x = 1500, y = 700;
    surface.convertCoordsToScreen(x, y);
    // The origin is subtracted before the zoom is applied, and y changes sign because logical y
    // grows upwards: (1500 - 1000) * 2 is 1000 and -(700 - 500) * 2 is -400.
    EXPECT_EQ((Point{x, y}), (Point{1000, -400}));
    surface.convertCoordsFromScreen(x, y);
    EXPECT_EQ((Point{x, y}), (Point{1500, 700}));
    surface.zoom = 0.5;
    // 166.5 is rounded away from zero.
    EXPECT_EQ(surface.scaleCoord(333), 167);
}

TEST(SimpleWindow, TheFootOfALongMetricPageDoesNotCollapse) {
    // At 2540 units to the inch the point lies 20 by 40 inches out, which gives 1920 by 3840
    // pixels. Both coordinates exceed the signed 16-bit range, so no step of the conversion may
    // narrow to it.
    SimpleWindow surface(nullptr, CoordinateSystem::metric);
    EXPECT_EQ(surface.toLogical(50800, 101600), (Point{50800, -101600}));
    EXPECT_EQ(surface.toDevice(50800, 101600), (Point{1920, 3840}));
    EXPECT_EQ(surface.convertPixelstoLogical(96000), 2540000);
}

TEST(SimpleWindow, HoldsItsOwnCanvasWhileNestedAndABorrowedOneForGood) {
    platform::Window window(nullptr);
    SimpleWindow surface(&window, CoordinateSystem::twips);
    surface.GetDC();
    { const SimpleWindow::HeldDC inner(surface); }
    // The inner holder has ended, but the outer GetDC still counts. The canvas is dropped only by
    // the matching ReleaseDC, so each GetDC needs its own.
    EXPECT_EQ(surface.drawingDC, &window.canvas());
    // A copy starts without the held canvas, so it has nothing to release.
    EXPECT_EQ(SimpleWindow(surface).drawingDC, nullptr);
    surface.ReleaseDC();
    EXPECT_EQ(surface.drawingDC, nullptr);

    ImageCanvas borrowed({10, 10});
    SimpleWindow onImage;
    // The borrowed canvas takes its units from the surface passed first, here twips. Ending a
    // HeldDC must not drop it, since the surface did not acquire it.
    onImage.setupDCMode(surface, borrowed);
    { const SimpleWindow::HeldDC held(onImage); }
    EXPECT_EQ(onImage.drawingDC, &borrowed);
    EXPECT_EQ(borrowed.state().mapMode, platform::MapMode::twips);
}

TEST(SimpleWindow, ProposesTheOriginThatCentresAHiddenPoint) {
    platform::Window window(nullptr);
    // 480 by 192 pixels show 5000 by 2000 standard units, so the first point below lies exactly on
    // the corner and still counts as visible.
    window.setInsideSize({480, 192});
    const SimpleWindow surface(&window, CoordinateSystem::standard);
    Point proposed{-7, -7};
    EXPECT_TRUE(surface.onScreenP(5000, 2000, proposed.x, proposed.y));
    // A visible point leaves the caller's variables untouched, so they have to hold something
    // meaningful beforehand.
    EXPECT_EQ(proposed, (Point{-7, -7}));
    EXPECT_FALSE(surface.onScreenP(10000, 600, proposed.x, proposed.y));
    // Centring gives 10000 - 2500 = 7500 across. Down the page 600 - 1000 would be negative, and
    // the proposed origin is 0 instead.
    EXPECT_EQ(proposed, (Point{7500, 0}));
}

TEST(SimpleWindow, InvalidatesWhereThePageShowsARectangle) {
    test::Ui ui;
    platform::Window window(nullptr);
    window.setInsideSize({300, 300});
    window.show();
    ui.settle();
    // The red goes straight onto the canvas, outside any repaint, so white pixels later mark what
    // was invalidated and painted anew.
    window.canvas().fillRectangle({0, 0, 300, 300}, Brush::solid(color::red));
    SimpleWindow surface(&window, CoordinateSystem::standard);
    surface.pageOffset = {1000, 1000};
    surface.origin = {0, 500};
    surface.invalidate(0, 0, 500, 500);
    const platform::Image seen = ui.grab(window);
    // Across, 0 + 1000 is 1000 units or pixel 96. Down, 0 + 1000 - 500 is 500 units or pixel 48.
    // The 500-unit sides are 48 pixels long, and the next check allows two more pixels each way
    // for rounding.
    EXPECT_EQ(test::countPixels(seen, color::white, Rect{96, 48, 144, 96}), 48 * 48);
    EXPECT_LE(test::countPixels(seen, color::white), 50 * 50);
}

// Gives each test a blank canvas of 200 by 200 pixels, about 2083 standard units a side. The
// canvas is declared before the surface that borrows it, so it is destroyed after it.
class Drawing : public testing::Test {
protected:
    Drawing() { surface.setupDCMode({}, canvas); }
    Color at(int x, int y) const { return canvas.image().pixel({x, y}); }

    ImageCanvas canvas{{200, 200}};
    SimpleWindow surface;
};

TEST_F(Drawing, ABorderHasOnlyTheSidesAskedFor) {
    canvas.setBrush(Brush::solid(color::yellow));
    // The box runs from pixel 48 to 144. Only left and bottom are asked for, so the top row shows
    // the fill and column 144 stays blank.
    surface.displayBorderedRectangle(500, 500, 1000, 1000, 0, true, false, makeBorders(true, false, false, true));
    EXPECT_EQ(at(48, 90), color::black);
    EXPECT_EQ(at(90, 144), color::black);
    EXPECT_EQ(at(90, 48), color::yellow);
    EXPECT_EQ(at(144, 90), color::white);
}

TEST_F(Drawing, RoundedCornersShareTheFirstRadius) {
    // Each corner takes four bits, the first in the highest ones. A zero corner stays square, as
    // pixel (190, 2) shows, while the last corner is rounded by the first radius, 1, and not by
    // its own 5.
    const uint16_t corners = makeCorners(1, 0, 0, 5);
    EXPECT_EQ(corners, 0x1005);
    EXPECT_FALSE(cornersIdenticalP(corners));
    canvas.setBrush(Brush::solid(color::yellow));
    for (const uint8_t borders : {border::top, border::all}) {
        surface.displayRoundedRectangle(0, 0, 2000, 2000, 0, corners, true, false, borders);
        EXPECT_EQ(at(1, 1), color::white);
        EXPECT_EQ(at(190, 2), color::yellow);
        EXPECT_EQ(at(191, 191), color::white);
        EXPECT_EQ(at(185, 185), color::yellow);
    }
}

TEST_F(Drawing, AHandleDrawnAgainIsGoneAndOutlinesLeaveThePenAlone) {
    surface.drawHandle(1000, 1000, 50);
    EXPECT_EQ(at(96, 96), color::black);
    // Drawing a handle inverts the pixels beneath it, so the same call with the same arguments
    // erases it.
    surface.drawHandle(1000, 1000, 50);
    EXPECT_EQ(test::inkBounds(canvas.image()).width(), 0);

    surface.drawEllipseOutline(0, 0, 1000, 1000, 40, color::red);
    EXPECT_EQ(at(96, 48), color::red);
    EXPECT_EQ(canvas.state().pen, platform::Pen{});
}

TEST_F(Drawing, ABitmapKeepsItsPixelSizeInAnyUnits) {
    const std::vector<Color> pixels(8 * 4, color::blue);
    drawBitmap(canvas, platform::Image::fromPixels({8, 4}, pixels), 1000, -500, -2, 0);
    // 1000 and -500 units lead to pixel (96, 48). The image is not scaled, but the -2 takes two of
    // its eight columns away, leaving 96 to 102.
    EXPECT_EQ(test::inkBounds(canvas.image()), (Rect{96, 48, 102, 52}));
}

TEST(ButtonFace, IsRaisedOrInverted) {
    for (const bool pressed : {false, true}) {
        ImageCanvas canvas({100, 20});
        draw3dBitmap(canvas, {}, "Go", {0, 0, 100, 20}, {}, pressed, false);
        EXPECT_EQ(canvas.image().pixel({10, 0}), color::black);
        // Pressing inverts the white highlight and the gray face, while the outer line stays
        // black.
        EXPECT_EQ(canvas.image().pixel({10, 1}), pressed ? color::black : color::white);
        EXPECT_EQ(canvas.image().pixel({10, 10}), pressed ? platform::rgb(63, 63, 63) : color::lightGray);
    }
}

TEST(VFPoint, ScalesAwayFromZeroAndClamps) {
    VFPoint point(3, -3);
    point.convertFormCoords(2.5f);
    EXPECT_EQ((Point{point.x, point.y}), (Point{8, -8}));
    point.convertFormCoords(1e9f);
    EXPECT_EQ((Point{point.x, point.y}), (Point{maxCoord, -maxCoord}));
}

}  // namespace
}  // namespace vireo
