/*
 * Places, finds, draws and drags the handles of a box. One table gives each handle its place along
 * both axes; finding and drawing go through handlesOf, so a handle that is not drawn cannot be hit
 * either. Dragging reads the same table twice, first to learn which edges the handle moves and
 * then to name the handle it has become. Whether the middle handles exist depends on the box's
 * size in inches, measured in the coordinate system of _STATE, or in the standard one when there
 * is none.
 */
#include "filler/document/graphics/handles.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "fcore/text/drawing/simple_window.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

constexpr float shortestEdgeWithHandle = 0.5f;  // inches

/// Where a handle sits along one axis of its box.
enum Place { low = -1, middle = 0, high = 1 };

struct BoxHandle {
    SHAPEHANDLE handle;
    Place across;
    Place down;
};

/// In the order in which they are tested.
constexpr std::array<BoxHandle, 8> boxHandles{{
    {SHAPEHANDLE::topLeft, low, low},
    {SHAPEHANDLE::topRight, high, low},
    {SHAPEHANDLE::bottomLeft, low, high},
    {SHAPEHANDLE::bottomRight, high, high},
    {SHAPEHANDLE::topMiddle, middle, low},
    {SHAPEHANDLE::bottomMiddle, middle, high},
    {SHAPEHANDLE::leftMiddle, low, middle},
    {SHAPEHANDLE::rightMiddle, high, middle},
}};

Coord coordAt(Place place, Coord lowEdge, Coord highEdge) {
    if (place == middle) return (lowEdge + highEdge) / 2;
    return place == low ? lowEdge : highEdge;
}

/// The handles that a box has, each with its centre.
std::vector<std::pair<SHAPEHANDLE, Point>> handlesOf(const Region& box) {
    const MiddleHandles middles = DISPLAYSIDEHANDLES(box);
    std::vector<std::pair<SHAPEHANDLE, Point>> handles;
    for (const auto& [handle, across, down] : boxHandles) {
        // A handle in the middle across sits on the top or bottom edge, so the width decides about
        // it; the height decides about those in the middle down.
        if ((across == middle && !middles.topAndBottom) || (down == middle && !middles.sides)) continue;
        handles.emplace_back(handle, Point{coordAt(across, box.left, box.right), coordAt(down, box.top, box.bottom)});
    }
    return handles;
}

/// Moves the edge at `place`, and answers where that edge is once the two are in order again.
Place dragEdge(Place place, Coord& lowEdge, Coord& highEdge, Coord distance) {
    // A middle place moves neither edge, and its negation is again middle. With edges 100 and 200,
    // dragging the low one by 150 gives 250 and 200; they are swapped to 200 and 250 and the
    // answer is high.
    if (place == low) lowEdge += distance;
    if (place == high) highEdge += distance;
    if (lowEdge <= highEdge) return place;
    std::swap(lowEdge, highEdge);
    return static_cast<Place>(-place);
}

}  // namespace

bool INSIDEBOX(Coord px, Coord py, Coord centreX, Coord centreY) {
    return std::abs(px - centreX) <= _HIGHLIGHTBOXTHICKNESS && std::abs(py - centreY) <= _HIGHLIGHTBOXTHICKNESS;
}

MiddleHandles DISPLAYSIDEHANDLES(const Region& box) {
    const CoordinateSystem system = _STATE ? _STATE->surface.coordinateSystem : CoordinateSystem::standard;
    return {.sides = convert_coord_to_inches(system, box.height()) > shortestEdgeWithHandle,
            .topAndBottom = convert_coord_to_inches(system, box.width()) > shortestEdgeWithHandle};
}

SHAPEHANDLE findBoxHandle(const Region& box, Coord px, Coord py) {
    for (const auto& [handle, centre] : handlesOf(box)) {
        if (INSIDEBOX(px, py, centre.x, centre.y)) return handle;
    }
    return SHAPEHANDLE::none;
}

void drawBoxHandles(const SimpleWindow& window, const Region& box) {
    for (const auto& [handle, centre] : handlesOf(box)) window.drawHandle(centre.x, centre.y, _HIGHLIGHTBOXTHICKNESS);
}

Region dragBoxHandle(Region box, SHAPEHANDLE& handle, Coord dx, Coord dy) {
    Place across = middle;
    Place down = middle;
    for (const BoxHandle& each : boxHandles) {
        if (each.handle != handle) continue;
        across = dragEdge(each.across, box.left, box.right, dx);
        down = dragEdge(each.down, box.top, box.bottom, dy);
    }
    // If topLeft was pulled past the right edge only, the places are now high and low, which is
    // topRight. A handle that is not in the table leaves both places at middle; no entry has that
    // pair, so box and handle stay as they were.
    for (const BoxHandle& each : boxHandles) {
        if (each.across == across && each.down == down) handle = each.handle;
    }
    return box;
}

}  // namespace vireo
