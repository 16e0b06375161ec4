/*
 * Keeps a polygon or a hand-drawn curve as points measured from the graphic's position. Width and
 * height are not stored but computed from the points, so reshaping means scaling every point.
 * Files hold a count followed by the coordinate pairs, and both the new and the old format end up
 * in readPoints.
 */
#include "filler/document/graphics/polygon.h"

#include <algorithm>
#include <utility>

#include "fcore/object/file/file.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag points = 912;
}

constexpr size_t storedPointSize = 6;

// Multiplying first keeps precision, and 64 bits keep the product from overflowing: 50000 * 100000
// is beyond 32 bits. The old size must not be 0.
Coord stretched(Coord value, Coord newSize, Coord oldSize) {
    return static_cast<Coord>(int64_t{value} * newSize / oldSize);
}

}  // namespace

Region GETPOINTSREGION(std::span<const Point> points) {
    if (points.empty()) return {};
    // Starts from the first point and not from an empty region, which would draw the origin into
    // the box.
    Region box = boxBetween(points.front(), points.front());
    for (const Point point : points) box = box.united(boxBetween(point, point));
    return box;
}

VFPOLYGON::VFPOLYGON(Superior* owner, Coord left, Coord top, std::vector<Point> corners) : points(std::move(corners)) {
    superior = owner;
    x = std::max(0, left);
    y = std::max(0, top);
}

Region VFPOLYGON::getRelativeRegion(bool exact) const {
    return GETPOINTSREGION(points).moved(x, y).widened(exact ? 0 : thickness);
}

void VFPOLYGON::CONVERTFORMCOORDS(float factor) {
    for (Point& point : points) scaleCoords(factor, {&point.x, &point.y});
    GRAPHIC::CONVERTFORMCOORDS(factor);
}

void VFPOLYGON::SHAPE(SimpleWindow& /*window*/, SHAPEHANDLE& handle, Coord dx, Coord dy) {
    if (points.size() < 2) return;
    modifyActiveForm();
    REPAINT();

    // Both sizes are taken before any point changes. A flat shape has an extent of 0, which is
    // raised to 1 because stretched divides by it.
    const Coord oldWidth = std::max(1, GETWIDTH());
    const Coord oldHeight = std::max(1, GETHEIGHT());
    const Region box = dragBoxHandle({x, y, x + oldWidth, y + oldHeight}, handle, dx, dy);
    x = std::max(0, box.left);
    y = std::max(0, box.top);
    for (Point& point : points) {
        // Measuring from the held position keeps the right edge in place. With x = 20 and width
        // 100, dragging the left edge by -50 gives -30, held at 0; the right edge stays at 120, so
        // a point at 100 moves to 120.
        point = {stretched(point.x, box.right - x, oldWidth), stretched(point.y, box.bottom - y, oldHeight)};
    }

    REPAINT();
    if (superior) superior->updateSize(false);
}

void VFPOLYGON::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const Tools previous = SETUPGRAPHICS(window);
    window.drawPolygonInternal(dx + x, dy + y, points, closed);
    ENDGRAPHICS(window, previous);
}

void VFPOLYGON::newwrite(File& file, uddword flags) const {
    GRAPHIC::newwrite(file, flags);
    file.writeAttrib(tag::points, [&] {
        // The count is written in 16 bits, which is why maxPoints is INT16_MAX.
        file.write<int16_t>(points.size());
        for (const Point point : points) {
            file.writeCoord(point.x);
            file.writeCoord(point.y);
        }
    });
}

bool VFPOLYGON::readAttrib(File& file, Tag tag) {
    if (tag != tag::points) return GRAPHIC::readAttrib(file, tag);
    readPoints(file);
    return true;
}

void VFPOLYGON::readOld(File& file, uint32_t flags) {
    GRAPHIC::readOld(file, flags);
    readPoints(file);
}

void VFPOLYGON::readPoints(File& file) {
    const size_t count = file.readCount(storedPointSize);
    // Too large a count fails the file before the list is touched.
    if (count > maxPoints) return file.fail();
    points.resize(count);
    // Braces guarantee evaluation from left to right, so x is read before y, as they were written.
    for (Point& point : points) point = {file.readCoord(), file.readCoord()};
}

CURVE::CURVE(Superior* owner, Coord left, Coord top, std::vector<Point> path)
    : VFPOLYGON(owner, left, top, std::move(path)) {
    // Files do not store this flag, so every constructor of a curve has to clear it.
    closed = false;
}

}  // namespace vireo
