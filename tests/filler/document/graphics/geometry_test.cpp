/*
 * Checks how rectangles, ovals, lines and polygons measure, move, stretch, hit-test and copy
 * themselves. Graphics are built bare with no superior or added to the open form, and their region
 * is compared as left, top, right, bottom. Steps within a test build on each other where they act
 * on the same graphic. Copy offsets and the status text travel through globals rather than
 * arguments.
 */
#include "fcore/object/core/scoped.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/status_line.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

using GraphicGeometry = GraphicsTest;
using H = SHAPEHANDLE;

// Uses a Region as four plain numbers, unsorted: a rising line gives a bottom smaller than its
// top, as in {0, 70, 250, 10}.
Region endsOf(const LINE& line) {
    return {line.x, line.y, line.endX, line.endY};
}

template <class T>
Owned<T> pastedBy(const T& graphic, Coord offset) {
    // Object::copy takes its shift from these two globals, so the copy has to be made while both
    // Scoped objects are alive.
    const Scoped deltaX(_COPYDELTAX, offset);
    const Scoped deltaY(_COPYDELTAY, offset);
    return Object::copy(&graphic);
}

TEST_F(GraphicGeometry, InnerGraphicsAreMeasuredFromTheirSuperior) {
    RECT& outer = annotate<RECT>(100, 200, 1000, 1000);
    RECT inner(&outer, 10, 20, 50, 50);
    inner.thickness = 10;
    // The superior's position is added to the graphic's own: 100 + 10 = 110 and 200 + 20 = 220.
    // Passing false takes in the frame as well, here 10 on each side.
    EXPECT_EQ(inner.getRegion(true), (Region{110, 220, 160, 270}));
    EXPECT_EQ(inner.getRegion(false), (Region{100, 210, 170, 280}));
    // Points on the left and bottom edges count as inside, one on the right edge does not. A
    // region need share no more than the corner (160, 270).
    EXPECT_TRUE(inner.insideP(110, 270));
    EXPECT_FALSE(inner.insideP(160, 220));
    EXPECT_TRUE(inner.insideP(Region{160, 270, 300, 300}));
    EXPECT_EQ(inner.GETFORM(), form.get());
    EXPECT_TRUE(inner.annotationP());
    EXPECT_EQ(inner.GETFIELD(), nullptr);

    // The setters take form coordinates while x and y are kept relative to the superior, so 230
    // becomes 230 - 200 = 30. An x of 50 lies left of the superior and stops at its edge, 100.
    inner.SETX(50);
    inner.SETY(230);
    EXPECT_EQ((Point{inner.GETX(), inner.y}), (Point{100, 30}));
}

TEST_F(GraphicGeometry, MoveSnapsClampsAndReports) {
    RECT& rect = annotate<RECT>(20, 20, 50, 60);
    rect.MOVEOBJECT(-25, 6, false, false);
    EXPECT_EQ((Point{rect.x, rect.y}), (Point{-5, 26}));
    // With both flags on, x would go from -5 to -35 and is held at 0, and y is rounded from 26 to
    // 30.
    rect.MOVEOBJECT(-30, 0, true, true);
    EXPECT_EQ(rect.getRegion(true), (Region{0, 30, 50, 90}));
    EXPECT_EQ(_STATUSSTRING, "Moving Rectangle");
    EXPECT_TRUE(view->modified);
}

TEST_F(GraphicGeometry, MovingAnInputAreaEndsItsFieldsAutomaticLayout) {
    open(samples::Template("Order").field("Name",
                                          samples::text().with([](FORMFIELD& field) { field.autoSize = true; })));
    first<INPUTFIELD>()->MOVEOBJECT(10, 0, false, true);
    EXPECT_FALSE(first<FORMFIELD>()->autoSize);
}

TEST_F(GraphicGeometry, OnlyEdgesOverHalfAnInchHaveMiddleHandles) {
    Region region;
    EXPECT_EQ(RECT(nullptr, 0, 0, 500, 400).FINDHANDLE(250, 0, region), H::none);
    const RECT larger(nullptr, 0, 0, 510, 510);
    EXPECT_EQ(larger.FINDHANDLE(255, 0, region), H::topMiddle);
    // The middle of the right edge is (510, 255), so a hit may be a few units off.
    EXPECT_EQ(larger.FINDHANDLE(512, 250, region), H::rightMiddle);
    EXPECT_EQ(larger.FINDHANDLE(0, 510, region), H::bottomLeft);
    EXPECT_EQ(region, (Region{0, 0, 510, 510}));
}

TEST_F(GraphicGeometry, HandleFollowsABoxThatIsTurnedInsideOut) {
    struct Case {
        H handle;
        Point drag;
        Region box;
        H handleAfter;
    };
    // Each case starts from {200, 200, 300, 250}. In the second, the left edge goes to 350, past
    // the right edge at 300, so the box becomes 300 to 350 and SHAPE writes topRight back into the
    // handle. A middle handle ignores movement along its own edge, and the last case stops at 0
    // instead of -50.
    for (const Case& c : {Case{H::bottomRight, {10, 20}, {200, 200, 310, 270}, H::bottomRight},
                          Case{H::topLeft, {150, 0}, {300, 200, 350, 250}, H::topRight},
                          Case{H::topLeft, {150, 80}, {300, 250, 350, 280}, H::bottomRight},
                          Case{H::bottomMiddle, {99, -70}, {200, 180, 300, 200}, H::topMiddle},
                          Case{H::leftMiddle, {-250, 99}, {0, 200, 300, 250}, H::leftMiddle}}) {
        RECT& rect = annotate<RECT>(200, 200, 100, 50);
        H handle = c.handle;
        rect.SHAPE(view->surface, handle, c.drag.x, c.drag.y);
        EXPECT_EQ(rect.getRegion(true), c.box);
        EXPECT_EQ(handle, c.handleAfter);
    }
}

TEST_F(GraphicGeometry, LineRegionTakesInItsStrokes) {
    LINE line(nullptr, 100, 100, 100, 400);
    line.thickness = 20;
    EXPECT_EQ(line.getRelativeRegion(true), (Region{80, 90, 120, 410}));
    line.doubleLine = DOUBLETYPE::narrow;
    EXPECT_EQ(line.getRelativeRegion(true).top, 30);
}

TEST_F(GraphicGeometry, LineNeverLeavesItsSection) {
    LINE& line = annotate<LINE>(50, 80, 300, 20);
    line.MOVEOBJECT(-100, -10, false, false);
    // The move is shortened as a whole to -50 across, so the line keeps its length and slope.
    EXPECT_EQ(endsOf(line), (Region{0, 70, 250, 10}));
    // Pasting limits each coordinate by itself: endY would be 10 - 40 = -30 and becomes 0, while y
    // still drops by the full 40.
    EXPECT_EQ(endsOf(*pastedBy(line, -40)), (Region{0, 30, 210, 0}));

    Region region;
    H handle = line.FINDHANDLE(250, 10, region);
    ASSERT_EQ(handle, H::lineEnd);
    line.SHAPE(view->surface, handle, -500, 5);
    EXPECT_EQ(endsOf(line), (Region{0, 70, 0, 15}));
}

TEST_F(GraphicGeometry, PolygonStretchesItsPointsAndStopsAtTheEdge) {
    VFPOLYGON& polygon = annotate<VFPOLYGON>(100, 100, std::vector<Point>{{0, 0}, {33, 50}, {200, 100}});
    H handle = H::rightMiddle;
    polygon.SHAPE(view->surface, handle, 100, 0);
    // The width grows from 200 to 300, so x is scaled by 1.5 and 33 gives 49.5, cut to 49.
    EXPECT_EQ(polygon.points, (std::vector<Point>{{0, 0}, {49, 50}, {300, 100}}));

    handle = H::topLeft;
    polygon.SHAPE(view->surface, handle, -500, -500);
    // The right and bottom edges stay put while the dragged corner stops at the section's edge.
    EXPECT_EQ(polygon.getRegion(true), (Region{0, 0, 400, 200}));

    polygon.CONVERTFORMCOORDS(2.54f);
    EXPECT_EQ(polygon.getRegion(true), (Region{0, 0, 1016, 508}));
}

TEST_F(GraphicGeometry, CopyIsANewGraphicWithTheSameLook) {
    VFELLIPSE& oval = annotate<VFELLIPSE>(100, 100, 100, 101);
    oval.SETFILLCOLOR(platform::color::blue, true);
    view->selectObject(false, oval);

    const auto copy = pastedBy(oval, 30);
    EXPECT_EQ(copy->getTypeName(), "Oval");
    EXPECT_EQ(copy->getRegion(true), (Region{130, 130, 230, 231}));
    EXPECT_EQ(copy->fillColor, platform::color::blue);
    EXPECT_GT(copy->objectId, oval.objectId);
    EXPECT_FALSE(copy->selectedP() || copy->superior);
}

}  // namespace
}  // namespace vireo
