/*
 * Computes and draws the connecting line between two stops in a picture of a route.
 * RECALCLINKPOINTS places the origin at the first stop and stores the path relative to it, which
 * DISPLAY then draws twice for a shadow.
 */
#include "filler/connect/routing/route_stop_link.h"

#include "filler/connect/routing/route_stop.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

constexpr int stumpPixels = 12;
constexpr int belowRowPixels = 20;
constexpr int overlapPixels = 2;

Coord pixels(int count) {
    const FormView* view = activeFormView();
    return view ? view->surface.convertPixelstoLogical(count) : count;
}

Coord middleOf(const Region& box) {
    return box.top + box.height() / 2;
}

// A stop that reaches no lower than the first gets a straight line. Otherwise the path dips below
// the first stop and runs across to the second: with a gap of -300, a height of 40, a drop of 100
// and no view, it passes (12, 40), (-312, 40) and (-312, 100) and ends at (-298, 100).
std::vector<Point> pathBetween(const Region& from, const Region& to) {
    const Coord gap = to.left - from.right;
    if (to.bottom <= from.bottom) return {{0, 0}, {gap + pixels(overlapPixels), 0}};
    const Coord stump = pixels(stumpPixels);
    const Coord below = from.height() / 2 + pixels(belowRowPixels);
    const Coord drop = middleOf(to) - middleOf(from);
    return {{0, 0},
            {stump, 0},
            {stump, below},
            {gap - stump, below},
            {gap - stump, drop},
            {gap + pixels(overlapPixels), drop}};
}

}  // namespace

Region ROUTESTOPLINK::getRelativeRegion(bool exact) const {
    // Leaves room for the shadow, which lies outside the polygon's own region.
    return VFPOLYGON::getRelativeRegion(exact).widened(pixels(overlapPixels));
}

void ROUTESTOPLINK::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const Coord shadow = window.convertPixelstoLogical(1);
    // The shadow goes first so that the white line covers it.
    penColor = platform::color::darkGray;
    VFPOLYGON::DISPLAY(window, dx + shadow, dy + shadow);
    penColor = platform::color::white;
    VFPOLYGON::DISPLAY(window, dx, dy);
}

void ROUTESTOPLINK::RECALCLINKPOINTS(const ROUTESTOP& from, const ROUTESTOP* to, bool repaint) {
    const Region box = from.getRegion(true);
    // Starting one pixel inside the edge leaves no gap at the stop.
    const Point origin{box.right - pixels(1), middleOf(box)};
    std::vector<Point> path =
        to ? pathBetween(box, to->getRegion(true)) : std::vector<Point>{{0, 0}, {pixels(stumpPixels), 0}};
    if (origin == Point{x, y} && path == points) return;
    // Repainting before and after the change covers both the old and the new place of the line.
    if (repaint) REPAINT();
    x = origin.x;
    y = origin.y;
    points = std::move(path);
    if (repaint) REPAINT();
}

}  // namespace vireo
