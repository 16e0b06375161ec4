/*
 * Draws rectangles, ellipses, lines and polygons and checks single pixels, the bounds of the ink
 * and the number of pixels of a colour. Shapes passed to drawn() are not part of the form: they go
 * on an image where 15 twips make a pixel, so 300 becomes 20. The last two tests use the open form
 * instead, one through its window and one through a dialog.
 */
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/line_thickness_dialog.h"
#include "filler/document/graphics/polygon.h"
#include "platform/gui/dialog.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

using test::countPixels;
using test::inkBounds;
using GraphicDrawing = GraphicsTest;
namespace color = platform::color;

/// From pixel 20 to pixel 120 in both directions, with a red outline and a blue fill.
template <class Shape>
Shape box() {
    Shape shape(nullptr, 300, 300, 1500, 1500);
    // Thickness 0 does not remove the outline: the edge pixels are still in the pen colour.
    shape.thickness = 0;
    shape.penColor = color::red;
    shape.fillColor = color::blue;
    return shape;
}

TEST_F(GraphicDrawing, RectangleHasItsSidesAndCorners) {
    RECT rect = box<RECT>();
    platform::Image image = drawn(rect);
    // The right and bottom bounds are exclusive, so the last pixel of the outline is 120.
    EXPECT_EQ(inkBounds(image), (platform::Rect{20, 20, 121, 121}));
    EXPECT_EQ(image.pixel({120, 70}), color::red);
    EXPECT_EQ(image.pixel({70, 70}), color::blue);

    EXPECT_EQ(countPixels(drawn([&](SimpleWindow& on) { rect.DISPLAYFILLONLY(on, 0, 0); }), color::red), 0);
    EXPECT_EQ(countPixels(drawn([&](SimpleWindow& on) { rect.DISPLAYEXTERIORONLY(on, 0, 0); }), color::blue), 0);

    rect.corners = makeCorners(2, 2, 2, 2);
    EXPECT_EQ(drawn(rect).pixel({20, 20}), color::white);

    rect.borders = border::bottom;
    image = drawn(rect);
    EXPECT_EQ(image.pixel({70, 120}), color::red);
    // Without a top border the fill may reach this pixel, so only the pen colour is ruled out.
    EXPECT_NE(image.pixel({70, 20}), color::red);
}

TEST_F(GraphicDrawing, FrameIsLitFromTheTopLeft) {
    RECT rect = box<RECT>();
    rect.frameStyle = FrameStyle::sunken;
    EXPECT_EQ(drawn(rect).pixel({20, 70}), color::black);
    EXPECT_EQ(drawn(rect).pixel({119, 70}), color::lightGray);
    rect.frameStyle = FrameStyle::raised;
    EXPECT_EQ(drawn(rect).pixel({20, 70}), color::lightGray);
    EXPECT_EQ(drawn(rect).pixel({120, 70}), color::black);
}

TEST_F(GraphicDrawing, MarksShowChoiceAndFocus) {
    RECT square = box<RECT>();
    VFELLIPSE oval = box<VFELLIPSE>();
    // With a green pen and a blue fill, red can only come from the focus mark.
    square.penColor = oval.penColor = color::green;
    const auto checkBox = [&](CHECKTYPE type, bool marked, bool focus = false) {
        return drawn([&](SimpleWindow& on) { square.DISPLAYCHECKBOX(on, 0, 0, type, marked, focus); });
    };
    const auto radio = [&](bool chosen, bool focus = false) {
        return drawn([&](SimpleWindow& on) { oval.DISPLAYRADIO(on, 0, 0, chosen, focus); });
    };

    for (const FrameStyle style : {FrameStyle::flat, FrameStyle::sunken}) {
        square.frameStyle = oval.frameStyle = style;
        for (const CHECKTYPE type : {CHECKTYPE::cross, CHECKTYPE::tick, CHECKTYPE::filledSquare}) {
            EXPECT_FALSE(test::samePixels(checkBox(type, true), checkBox(type, false)));
        }
        EXPECT_FALSE(test::samePixels(radio(true), radio(false)));
        EXPECT_EQ(countPixels(radio(true), color::red), 0);
        // The shape begins at pixel 20, so the focus mark at 18 lies outside it.
        EXPECT_EQ(radio(false, true).pixel({70, 18}), color::red);
        EXPECT_EQ(checkBox(CHECKTYPE::cross, false, true).pixel({18, 70}), color::red);
    }
    // The loop leaves the style at sunken. Such a radio button is at most 16 pixels wide and is
    // not stretched over the 100 pixels of its area.
    EXPECT_LE(inkBounds(radio(true)).width(), 16);
}

TEST_F(GraphicDrawing, LineMayBeDoubleOrInRelief) {
    // A line takes its end point where the shapes of box() take a size: 300 to 1800 at 1500 is
    // pixel 20 to 120 in row 100.
    LINE line(nullptr, 300, 1500, 1800, 1500);
    line.thickness = 15;
    line.penColor = color::red;
    line.doubleLine = DOUBLETYPE::wide;
    // The two strokes with their gap fill rows 97 to 100, although 15 twips are a single pixel.
    EXPECT_EQ(inkBounds(drawn(line)), (platform::Rect{20, 97, 121, 101}));

    line.relief = Relief::raised;
    // Relief wins over the double line and the pen colour: both are still set, yet the ink is one
    // black row.
    EXPECT_EQ(inkBounds(drawn(line)), (platform::Rect{20, 101, 121, 102}));
    EXPECT_EQ(drawn(line).pixel({70, 101}), color::black);
}

TEST_F(GraphicDrawing, PolygonIsFilledAndCurveIsNot) {
    const std::vector<Point> points{{0, 0}, {1500, 0}, {1500, 1500}};
    VFPOLYGON polygon(nullptr, 300, 300, points);
    CURVE curve(nullptr, 300, 300, points);
    polygon.fillColor = curve.fillColor = color::blue;
    // The points are relative to the position, so the corners are at pixels (20, 20), (120, 20)
    // and (120, 120), and (100, 40) is inside. Passing through a record first shows that the
    // points and the fill colour are stored.
    EXPECT_EQ(drawn(*fromRecord<VFPOLYGON>(recordOf(polygon))).pixel({100, 40}), color::blue);
    EXPECT_EQ(drawn(*fromRecord<CURVE>(recordOf(curve))).pixel({100, 40}), color::white);
}

TEST_F(GraphicDrawing, ChangeOfLookShowsInTheWindow) {
    RECT& rect = annotate<RECT>(500, 500, 500, 500);
    ui.settle();
    rect.SETFILLCOLOR(color::blue, true);
    EXPECT_GT(countPixels(ui.grab(view->window()), color::blue), 2000);
    rect.SETVISIBLEP(false);
    EXPECT_EQ(countPixels(ui.grab(view->window()), color::blue), 0);
}

TEST_F(GraphicDrawing, ThicknessDialogHoldsItsEntriesInRange) {
    // The handler is registered first, because DEFINELINETHICKNESSES returns only when the dialog
    // is closed.
    ui.onDialog("LINEDEFINE", [&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[1575].text(), "inches");
        ui.fill(dialog[1565], "-5");
        // A negative entry is corrected at once and not only on OK.
        EXPECT_EQ(dialog[1565].text(), "0");
        ui.fill(dialog[1569], "0.25");
        ui.clickButton(dialog, "OK");
    });
    EXPECT_TRUE(DEFINELINETHICKNESSES());
    // Thicknesses are kept in thousandths of an inch: 0.25 becomes 250.
    EXPECT_EQ(form->lineThicknesses[4], 250);
    EXPECT_TRUE(view->modified);
}

}  // namespace
}  // namespace vireo
