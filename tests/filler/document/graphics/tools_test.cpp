/*
 * Checks the drawing tools by sending them the mouse and key events of a user. A tool is armed
 * first, then gets its button and move events, and the result is read from the form's annotations,
 * the selection, the mouse mode and the window's pixels. The tool state is shared between the
 * calls, so their order matters: press, move, release for dragged shapes, and a move before each
 * click for polygons.
 */
#include "fcore/object/core/scoped.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/graphics/rect.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/graphics/tools/polygon_tool.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

class DrawingTools : public GraphicsTest {
protected:
    // Arming the same tool twice in a row locks it, so that it stays active after a shape is made.
    void arm(TYPEMAKING kind) { SETUPCREATERECTANGLEOBJECT(kind, _CROSSHAIRS); }
    void drag(Point from, Point to, bool shift = false) {
        MouseInput press = at(from.x, from.y);
        // Shift is set on the press alone; the move and the release come without it.
        press.shift = shift;
        DRAWRECTANGLEMOUSEDOWN(press);
        DRAWRECTANGLEMOUSEMOVE(at(to.x, to.y));
        DRAWRECTANGLEMOUSEUP(at(to.x, to.y));
    }
    void clickCorners(const std::vector<Point>& corners) {
        for (const Point corner : corners) {
            DRAWPOLYGONMOUSEMOVE(at(corner.x, corner.y));
            DRAWPOLYGONMOUSEDOWN(at(corner.x, corner.y));
        }
    }
    size_t madeCount() const { return annotations().graphics.size(); }
    // Needs at least one annotation, since back() on an empty list is undefined. Hence the ASSERT
    // on madeCount() before it in several tests.
    GRAPHIC& lastMade() const { return *annotations().graphics.back(); }
    bool windowShows(const platform::Image& image) { return test::samePixels(ui.grab(view->window()), image); }
};

TEST_F(DrawingTools, DragMakesASelectedShapeThatUndoRemoves) {
    struct Case {
        TYPEMAKING kind;
        bool shift;
        const char* name;
        Region box;
    };
    // Both ends are rounded to tens, (402, 318) to (400, 320) and (96, 204) to (100, 200), and
    // sorted, as the drag runs up and to the left. With shift the width of 300 shrinks to the
    // height of 120, measured from the left edge: 100 + 120 = 220.
    for (const Case& c : {Case{TYPEMAKING::rectangle, false, "Rectangle", {100, 200, 400, 320}},
                          Case{TYPEMAKING::rectangle, true, "Rectangle", {100, 200, 220, 320}},
                          Case{TYPEMAKING::roundRectangle, false, "Rectangle", {100, 200, 400, 320}},
                          Case{TYPEMAKING::ellipse, false, "Oval", {100, 200, 400, 320}},
                          Case{TYPEMAKING::ellipse, true, "Circle", {100, 200, 220, 320}}}) {
        arm(c.kind);
        drag({402, 318}, {96, 204}, c.shift);
        ASSERT_EQ(madeCount(), 1u);
        EXPECT_EQ(lastMade().getTypeName(), c.name);
        EXPECT_EQ(lastMade().getRegion(true), c.box);
        EXPECT_EQ(as<RECT>(&lastMade())->corners != 0, c.kind == TYPEMAKING::roundRectangle);
        EXPECT_EQ(view->firstSelected(), &lastMade());
        EXPECT_EQ(_MOUSEMODE, MouseMode::select);

        // Each case has to clean up after itself, because the next one expects exactly one graphic
        // again.
        view->undo();
        EXPECT_EQ(madeCount(), 0u);
        EXPECT_EQ(view->firstSelected(), nullptr);
    }
    // Undoing everything does not make the form count as unmodified.
    EXPECT_TRUE(view->modified);
}

TEST_F(DrawingTools, LockedStraightLineToolKeepsToTheLongerAxis) {
    arm(TYPEMAKING::straightLine);
    arm(TYPEMAKING::straightLine);
    drag({0, 0}, {200, 30});
    // The drag is 200 across and 30 down, so the shorter part is dropped and the line lies flat.
    EXPECT_EQ((Point{lastMade().GETWIDTH(), lastMade().GETHEIGHT()}), (Point{200, 0}));
    // No new arm call is needed, as the locked tool is still active.
    drag({0, 0}, {30, 200});
    EXPECT_EQ((Point{lastMade().GETWIDTH(), lastMade().GETHEIGHT()}), (Point{0, 200}));
    EXPECT_EQ(_MOUSEMODE, MouseMode::makeObject);
}

TEST_F(DrawingTools, ShapeDraggedIntoTheMarginIsStillThereAfterSaving) {
    arm(TYPEMAKING::rectangle);
    drag({300, 300}, {-200, -200});
    saveAndReopen();
    // The end at -200 is held at 0, the edge of the section, so the shape is 300 wide and high.
    EXPECT_EQ(lastMade().getRegion(true), (Region{0, 0, 300, 300}));
}

TEST_F(DrawingTools, EmptyDragsAndSelectionsChangeNothing) {
    arm(TYPEMAKING::rectangle);
    // The height of 2 rounds away to nothing, and a rectangle without height is not made.
    drag({100, 100}, {400, 102});
    arm(TYPEMAKING::line);
    drag({100, 100}, {101, 102});
    arm(TYPEMAKING::selection);
    drag({100, 100}, {900, 900});
    arm(TYPEMAKING::rectangle);
    // An empty input names no place on the form, so the release that follows has no drag to
    // finish.
    DRAWRECTANGLEMOUSEDOWN({});
    DRAWRECTANGLEMOUSEUP(at(500, 500));
    // One beep is the total for all the attempts in this test.
    EXPECT_EQ(ui.takeBeeps(), 1);
    EXPECT_EQ(madeCount(), 0u);
    // An attempt that makes nothing must leave no undo step either.
    EXPECT_FALSE(view->modified || view->undoStep);
}

TEST_F(DrawingTools, EscapeLeavesNoTraceOfTheRubberBand) {
    const platform::Image blank = ui.grab(view->window());
    arm(TYPEMAKING::ellipse);
    DRAWRECTANGLEMOUSEDOWN(at(500, 500));
    DRAWRECTANGLEMOUSEMOVE(at(3000, 2000));
    // The second move makes the oval smaller, so remains of the larger one would show in the final
    // comparison.
    DRAWRECTANGLEMOUSEMOVE(at(1500, 1000));
    EXPECT_FALSE(windowShows(blank));
    DRAWRECTANGLEKEYDOWN(platform::Key::escape);
    // The release still arrives after Escape and must not bring the shape back.
    DRAWRECTANGLEMOUSEUP(at(1500, 1000));
    EXPECT_TRUE(windowShows(blank));

    CREATE_POLYGON();
    clickCorners({{500, 500}, {2000, 700}});
    DRAWPOLYGONMOUSEMOVE(at(900, 2000));
    EXPECT_FALSE(windowShows(blank));
    DRAWPOLYGONKEYDOWN(platform::Key::escape);
    EXPECT_TRUE(windowShows(blank));
    EXPECT_EQ(_MOUSEMODE, MouseMode::select);
}

TEST_F(DrawingTools, ClickNearTheFirstCornerClosesAPolygon) {
    CREATE_POLYGON();
    clickCorners({{100, 200}, {300, 250}, {150, 400}, {108, 196}});
    ASSERT_EQ(madeCount(), 1u);
    // The closing click at (108, 196) is near the first corner (100, 200), which ends the polygon.
    // It is still kept as a point, rounded to (110, 200) and stored relative to the box as {10,
    // 0}.
    EXPECT_EQ(first<VFPOLYGON>()->points, (std::vector<Point>{{0, 0}, {200, 50}, {50, 200}, {10, 0}}));
    EXPECT_EQ(lastMade().getRegion(true), (Region{100, 200, 300, 400}));
}

TEST_F(DrawingTools, DoubleClickEndsAPolygonOfThreeCorners) {
    CREATE_POLYGON();
    clickCorners({{100, 200}, {300, 250}});
    // Two corners are too few, so this beeps and leaves the polygon open for more.
    DRAWPOLYGONMOUSEDOUBLE(at(300, 250));
    EXPECT_EQ(ui.takeBeeps(), 1);
    clickCorners({{150, 400}});
    // The double click falls on the last corner and adds no fourth one.
    DRAWPOLYGONMOUSEDOUBLE(at(150, 400));
    ASSERT_EQ(madeCount(), 1u);
    EXPECT_EQ(first<VFPOLYGON>()->points.size(), 3u);
}

TEST_F(DrawingTools, RedPenDrawsAThickUnselectedCurve) {
    CREATECURVE(false);
    // Pressing and releasing on one spot gives no curve.
    DRAWCURVEMOUSEDOWN(at(10, 10));
    DRAWCURVEMOUSEUP(at(10, 10));
    EXPECT_EQ(madeCount(), 0u);

    const Scoped thickness(_DEFAULTTHICKNESS, 16);
    CREATECURVE(true);
    DRAWCURVEMOUSEDOWN(at(103, 57));
    DRAWCURVEMOUSEMOVE(at(-30, 90));
    DRAWCURVEMOUSEUP(at(-30, 90));
    ASSERT_EQ(madeCount(), 1u);
    // Curve points are not rounded to tens, so 103 and 57 stay as they are, but -30 is still held
    // at 0.
    EXPECT_EQ(lastMade().getRegion(true), (Region{0, 57, 103, 90}));
    EXPECT_EQ(lastMade().penColor, platform::color::red);
    // The red pen draws at twice the default thickness: 2 * 16 = 32.
    EXPECT_EQ(lastMade().thickness, 32);
    EXPECT_FALSE(lastMade().selectedP());
}

TEST_F(DrawingTools, DrawingEndsWithItsForm) {
    CREATE_POLYGON();
    clickCorners({{100, 200}, {300, 250}, {150, 400}});
    // Opening another form drops the unfinished polygon, and madeCount() now looks at the new
    // form. The late events must not add anything to it.
    open(samples::Template("Other"));
    DRAWPOLYGONMOUSEDOUBLE(at(150, 400));
    clickCorners({{100, 200}});
    EXPECT_EQ(madeCount(), 0u);
}

}  // namespace
}  // namespace vireo
