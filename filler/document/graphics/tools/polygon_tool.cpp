/*
 * Collects points in one list while the user draws, shows them with a loose end that follows the
 * mouse, and makes a polygon or a curve of them. Both tools share the list and the rubber band, so
 * arming one of them in place of another tool empties the list first. The points only mean
 * something together with `_STARTSECTION`, which is why the handlers ask `drawingP` before they
 * use them. A finished drawing goes through `takePoints` to one of the two functions that add the
 * graphic and record it for undo.
 */
#include "filler/document/graphics/tools/polygon_tool.h"

#include <cstdlib>
#include <utility>

#include "fcore/text/window/message_box.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/graphics/tools/undo_make_graphic.h"
#include "filler/document/host/form_view.h"

namespace vireo {

bool _USEMARKUPPEN = false;

namespace {

constexpr size_t fewestCorners = 3;
constexpr size_t fewestCurvePoints = 2;
/// A click nearer than this to the first corner closes the polygon.
constexpr Coord closingDistance = 20;

/// The points so far, in the coordinates of `_STARTSECTION`.
std::vector<Point> _NEWPOINTSFORPOLYGON;

/// The section of the last press may have gone since, with its page or its form.
bool drawingP() {
    // Asking also drops points whose section is gone, so they can't end up in a later drawing.
    if (!_STARTSECTION) _NEWPOINTSFORPOLYGON.clear();
    return !_NEWPOINTSFORPOLYGON.empty();
}

void addPoint(Point point) {
    // Points beyond the limit are dropped silently, and the drawing goes on.
    if (_NEWPOINTSFORPOLYGON.size() < VFPOLYGON::maxPoints) _NEWPOINTSFORPOLYGON.push_back(point);
}

/// Lets the loose end of the drawing, which runs from its last point, follow the mouse.
void moveLooseEnd(Point point) {
    const Point last = _NEWPOINTSFORPOLYGON.back();
    // Covers the old and the new place of the line, so it must come before the old end is
    // overwritten. With the last point at (100, 100), a move of the end from (150, 120) to (130,
    // 180) repaints the box from (100, 100) to (150, 180).
    invalidateDragArea(boxBetween(last, {_TEMPX2, _TEMPY2}).united(boxBetween(last, point)));
    _TEMPX2 = point.x;
    _TEMPY2 = point.y;
}

/// Ends the drawing, takes it off the screen, and hands over its points.
std::vector<Point> takePoints() {
    // Has to run while the list still holds the points, as the exchange below empties it.
    if (drawingP()) invalidateDragArea(GETPOINTSREGION(_NEWPOINTSFORPOLYGON).united(rubberBandBox()));
    return std::exchange(_NEWPOINTSFORPOLYGON, {});
}

void finishPolygon() {
    CREATEPOLYGONINTERNAL(*_STARTSECTION, takePoints());
    releaseTool();
}

bool closesPolygon(Point point) {
    const Point first = _NEWPOINTSFORPOLYGON.front();
    // The point just clicked is counted. After corners at (100, 100) and (200, 100), a third click
    // at (110, 115) closes the polygon, since 10 and 15 are both below 20; one at (120, 100)
    // leaves it open.
    return _NEWPOINTSFORPOLYGON.size() >= fewestCorners && std::abs(point.x - first.x) < closingDistance &&
           std::abs(point.y - first.y) < closingDistance;
}

void DRAWTEMPPOLYGONINTERNAL(const SimpleWindow& window) {
    if (!drawingP()) return;
    const platform::Canvas::Saved saved(window.canvas());
    window.canvas().setPen(rubberBandPen(window));
    const Point corner = startSectionCorner();
    const Point last = _NEWPOINTSFORPOLYGON.back();
    window.drawPolygonInternal(corner.x, corner.y, _NEWPOINTSFORPOLYGON, false);
    // The loose end is not in the list, so its line is drawn separately.
    window.drawLine(corner.x + last.x, corner.y + last.y, corner.x + _TEMPX2, corner.y + _TEMPY2);
}

/// A graphic whose position is the corner of the box around the points.
template <class Shape>
Owned<Shape> shapeThrough(SECTION& section, std::vector<Point> points) {
    const Region box = GETPOINTSREGION(points);
    // Makes the points relative to the graphic's own position. For (300, 400), (500, 350) and
    // (450, 600) the corner is (300, 350), and the first point becomes (0, 50).
    for (Point& point : points) point = {point.x - box.left, point.y - box.top};
    return makeOwned<Shape>(&section, box.left, box.top, std::move(points));
}

}  // namespace

void CREATE_POLYGON() {
    // Arming the tool a second time, to lock it, keeps the polygon under way.
    if (_MOUSEMODE != MouseMode::polygon) takePoints();
    armTool(MouseMode::polygon, _CROSSHAIRS);
}

void DRAWPOLYGONMOUSEDOWN(const MouseInput& mouse) {
    if (!mouse.section) return beep();
    const Point point = snapped(pressPoint(mouse));
    // Must come before `startDrag`, which resets the rubber band; the old place of the loose end
    // would otherwise not be painted again.
    if (drawingP()) moveLooseEnd(point);
    startDrag(*mouse.section, point);
    addPoint(point);
    if (closesPolygon(point)) finishPolygon();
}

void DRAWPOLYGONMOUSEDOUBLE(const MouseInput& /*mouse*/) {
    // The first click of the two has added the point.
    if (!drawingP()) return;
    // With too few corners the drawing stays open, and further clicks can add to it.
    if (_NEWPOINTSFORPOLYGON.size() < fewestCorners) return beep();
    finishPolygon();
}

void DRAWPOLYGONMOUSEMOVE(const MouseInput& mouse) {
    // Shift frees only the loose end from snapping; the corner that a click adds is snapped either
    // way.
    if (drawingP()) moveLooseEnd(mouse.shift ? dragPoint(mouse) : snapped(dragPoint(mouse)));
}

void CREATECURVE(bool markerPen) {
    _USEMARKUPPEN = markerPen;
    if (_MOUSEMODE != MouseMode::curve) takePoints();
    armTool(MouseMode::curve, _CROSSHAIRS);
}

void DRAWCURVEMOUSEDOWN(const MouseInput& mouse) {
    if (!mouse.section) return beep();
    if (drawingP()) return;
    startDrag(*mouse.section, pressPoint(mouse));
    addPoint(pressPoint(mouse));
}

void DRAWCURVEMOUSEMOVE(const MouseInput& mouse) {
    if (!drawingP()) return;
    // A move without the button means that the release was not seen here, so the curve ends now.
    if (!mouse.buttonHeld) return DRAWCURVEMOUSEUP(mouse);
    // The loose end goes first, while the last point is still the one from which its line was
    // drawn.
    moveLooseEnd(dragPoint(mouse));
    addPoint(dragPoint(mouse));
}

void DRAWCURVEMOUSEUP(const MouseInput& /*mouse*/) {
    // A press without a move leaves a single point, of which no curve is made.
    if (drawingP()) CREATECURVEINTERNAL(*_STARTSECTION, takePoints());
    releaseTool();
}

void DRAWPOLYGONKEYDOWN(platform::Key key) {
    if (key == platform::Key::escape) ABORTDRAWPOLYGON();
}

void ABORTDRAWPOLYGON(bool toolChanging) {
    // A start section without points means a drag that is not a drawing of these tools; it is left
    // alone, and so is the tool.
    if (_STARTSECTION && !drawingP()) return;
    // Comes before the section is reset, because `drawingP` would then clear the points and their
    // area would not be repainted.
    takePoints();
    _STARTSECTION = nullptr;
    if (!toolChanging) releaseTool();
}

void DRAWTEMPPOLYGON(SimpleWindow& window) {
    if (_MOUSEMODE == MouseMode::polygon) DRAWTEMPPOLYGONINTERNAL(window);
}

void DRAWTEMPCURVE(SimpleWindow& window) {
    if (_MOUSEMODE == MouseMode::curve) DRAWTEMPPOLYGONINTERNAL(window);
}

void CREATEPOLYGONINTERNAL(SECTION& section, std::vector<Point> points) {
    if (points.size() < fewestCorners) return;
    recordMadeGraphic(section.ADDGRAPHIC(shapeThrough<VFPOLYGON>(section, std::move(points)), true));
}

void CREATECURVEINTERNAL(SECTION& section, std::vector<Point> points) {
    if (points.size() < fewestCurvePoints) return;
    Owned<CURVE> curve = shapeThrough<CURVE>(section, std::move(points));
    if (_USEMARKUPPEN) {
        curve->penColor = platform::color::red;
        curve->thickness *= 2;
    }
    recordMadeGraphic(section.ADDGRAPHIC(std::move(curve), !_USEMARKUPPEN));
}

}  // namespace vireo
