/*
 * Draws text and shapes given in document coordinates. The methods convert their points with
 * toLogical and then work in canvas units, where y grows upward, so a top edge has the larger y.
 * Those that change the pen, brush, clip or text alignment hold a Canvas::Saved, which brings the
 * caller's settings back on return. Bordered and rounded rectangles share one path: fix the radii,
 * fill, then draw the border over the fill. drawLine, the polygons and those borders use the pen
 * that the caller has set.
 */
#include <algorithm>
#include <vector>

#include "fcore/text/drawing/primitives.h"
#include "fcore/text/drawing/simple_window.h"

namespace vireo {
namespace {

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::PenStyle;
using platform::Rect;

constexpr int largestCornerStyle = 5;
constexpr float inchesPerCornerStyle = 0.1f;

/// A sum that cannot overflow, whatever a file says.
Coord sum(double a, double b) {
    // The parameters are doubles, so the addition comes before the narrowing: 2,000,000,000 twice
    // makes 4,000,000,000 here, where an int addition would overflow.
    return makeCoord(a + b);
}

/// In the order of CornerType. All rounded corners share the radius of the first.
std::array<int, 4> radiiOf(const SimpleWindow& surface, uint16_t corners, Coord largest) {
    std::array<int, 4> radii{};
    Coord shared = 0;
    for (size_t corner = 0; corner < radii.size(); ++corner) {
        const int style = cornerType(static_cast<CornerType>(corner), corners);
        if (style == 0) continue;
        // The caller passes half the shorter side as `largest`, so neighbouring arcs cannot
        // overlap. Styles 0, 2, 4, 0 give radii 0, r, r, 0, with r taken from style 2.
        if (shared == 0) shared = std::min(largest, static_cast<Coord>(surface.cornersWidth(style) * surface.zoom));
        radii[corner] = shared;
    }
    return radii;
}

// Each side stops short of a corner by that corner's radius, which leaves room for the arc. With
// left 0, right 100 and top radii 10 and 0, the top line runs from 10 to 100.
void drawSides(Canvas& canvas, Rect box, const std::array<int, 4>& radii, uint8_t borders) {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = radii;
    const auto [left, top, right, bottom] = box;
    if (borders & border::top) canvas.drawLine({left + topLeft, top}, {right - topRight, top});
    if (borders & border::right) canvas.drawLine({right, top - topRight}, {right, bottom + bottomRight});
    if (borders & border::bottom) canvas.drawLine({right - bottomRight, bottom}, {left + bottomLeft, bottom});
    if (borders & border::left) canvas.drawLine({left, bottom + bottomLeft}, {left, top - topLeft});
}

// The non-zero radii are equal, so the largest serves every arc, and a zero entry means a square
// corner. An arc is given by the box of its full circle, 2r on a side, and by its two ends in
// counterclockwise order.
void drawCorners(Canvas& canvas, Rect box, const std::array<int, 4>& radii) {
    const auto [left, top, right, bottom] = box;
    const int r = *std::max_element(radii.begin(), radii.end());
    const int d = 2 * r;
    if (radii[0]) canvas.drawArc({left, top, left + d, top - d}, {left + r, top}, {left, top - r});
    if (radii[1]) canvas.drawArc({right - d, top, right, top - d}, {right, top - r}, {right - r, top});
    if (radii[2]) canvas.drawArc({left, bottom + d, left + d, bottom}, {left, bottom + r}, {left + r, bottom});
    if (radii[3]) canvas.drawArc({right - d, bottom + d, right, bottom}, {right - r, bottom}, {right, bottom + r});
}

}  // namespace

void SimpleWindow::drawString(std::string_view text, Coord x, Coord y, Coord width) const {
    Canvas& target = canvas();
    const Canvas::Saved saved(target);
    const platform::Point at = toLogical(x, y);
    // A width of zero or less means no clip. The text height is already in canvas units, so unlike
    // the width it is not scaled.
    if (width > 0)
        target.intersectClip({at.x, at.y, sum(at.x, scaleCoord(width)), sum(at.y, -getTextSize(text).height)});
    target.setTextAlign(platform::TextAlign::top);
    target.drawText(at, text);
}

void SimpleWindow::drawRectangleOutline(Coord x1, Coord y1, Coord x2, Coord y2, Coord penWidth, Color color,
                                        PenStyle style) const {
    Canvas& target = canvas();
    const Canvas::Saved saved(target);
    target.setPen({style, scaleCoord(penWidth), color});
    // Without this the interior would be filled with whatever brush the canvas holds.
    target.setBrush(Brush::none());
    target.drawRectangle(toLogical(x1, y1, x2, y2));
}

void SimpleWindow::drawEllipseOutline(Coord x1, Coord y1, Coord x2, Coord y2, Coord penWidth, Color color,
                                      PenStyle style) const {
    Canvas& target = canvas();
    const Canvas::Saved saved(target);
    target.setPen({style, scaleCoord(penWidth), color});
    target.setBrush(Brush::none());
    target.drawEllipse(toLogical(x1, y1, x2, y2));
}

void SimpleWindow::drawFilledRectangle(Coord x1, Coord y1, Coord x2, Coord y2, Color color) const {
    canvas().fillRectangle(toLogical(x1, y1, x2, y2), Brush::solid(color));
}

void SimpleWindow::drawFilledEllipse(Coord x1, Coord y1, Coord x2, Coord y2, Color color, const Brush* brush) const {
    Canvas& target = canvas();
    const Canvas::Saved saved(target);
    target.setPen(Pen::none());
    target.setBrush(brush ? *brush : Brush::solid(color));
    target.drawEllipse(toLogical(x1, y1, x2, y2));
}

void SimpleWindow::drawHandle(Coord x, Coord y, Coord halfSize) const {
    // Pixels inverted twice are as they were, so a second call at the same place removes the
    // handle.
    canvas().invertRectangle(toLogical(sum(x, -halfSize), sum(y, -halfSize), sum(x, halfSize), sum(y, halfSize)));
}

void SimpleWindow::drawRectangleDottedOutline(Coord x1, Coord y1, Coord x2, Coord y2) const {
    const Coord pixel = convertPixelstoLogical(1);
    drawRectangleOutline(x1 - pixel, y1 - pixel, x2 + pixel, y2 + pixel, 0, platform::color::lightGray, PenStyle::dot);
}

void SimpleWindow::drawLine(Coord x1, Coord y1, Coord x2, Coord y2) const {
    // No pen is chosen here: the line takes the one that is current on the canvas.
    canvas().drawLine(toLogical(x1, y1), toLogical(x2, y2));
}

void SimpleWindow::drawPolygonInternal(Coord dx, Coord dy, std::span<const Point> points, bool closed) const {
    std::vector<platform::Point> logical;
    // The offset is in document units, so it has to be added before the conversion.
    for (const Point point : points) logical.push_back(toLogical(sum(point.x, dx), sum(point.y, dy)));
    if (closed) {
        canvas().drawPolygon(logical);
    } else {
        canvas().drawPolyline(logical);
    }
}

void SimpleWindow::displayBorderedRectangle(Coord x, Coord y, Coord width, Coord height, Coord borderWidth, bool fill,
                                            bool inset, uint8_t borders) const {
    displayRoundedRectangle(x, y, width, height, borderWidth, 0, fill, inset, borders);
}

void SimpleWindow::displayRoundedRectangle(Coord x, Coord y, Coord width, Coord height, Coord borderWidth,
                                           uint16_t corners, bool fill, bool inset, uint8_t borders) const {
    Canvas& target = canvas();
    const Canvas::Saved saved(target);
    const Rect box = toLogical(x, y, sum(x, width), sum(y, height));
    const std::array<int, 4> radii = radiiOf(*this, corners, std::max(0, scaleCoord(std::min(width, height)) / 2));
    if (fill) {
        // The fill reaches a little under the border, so that no gap shows between them.
        const Coord half = inset ? std::max(0, scaleCoord(borderWidth) / 2) : 0;
        // With a scaled border of 20 and a pixel of 15, half is 10 and the margin 5; with a border
        // of 40, the pixel is the smaller and the margin is 15 / 2 = 7. Without `inset` the fill
        // reaches the box itself.
        const Coord margin = std::min(half, convertPixelstoLogical(1)) / 2;
        // The fill must have no outline of its own, but the border below needs the caller's pen,
        // so that pen is kept and put back.
        const Pen pen = target.setPen(Pen::none());
        target.drawRoundedRectangle(
            {sum(box.left, margin), sum(box.top, -margin), sum(box.right, -margin), sum(box.bottom, margin)}, radii);
        target.setPen(pen);
    }
    // A single closed shape will do only when all four sides are wanted, and the empty brush keeps
    // it from painting over the fill. Otherwise the arcs and the wanted sides are drawn one by
    // one.
    if ((borders & border::all) == border::all) {
        target.setBrush(Brush::none());
        target.drawRoundedRectangle(box, radii);
    } else {
        drawCorners(target, box, radii);
        drawSides(target, box, radii, borders);
    }
}

Coord SimpleWindow::cornersWidth(int style) const {
    // Styles 0 to 4 count tenths of an inch, and anything else, negative values included, counts
    // as 5. Style 3 gives 0.3 inch; 7 and -1 both give 0.5. The zoom is left to radiiOf.
    const int steps = style >= 0 && style < largestCornerStyle ? style : largestCornerStyle;
    return convert_inches_to_coord(static_cast<float>(steps) * inchesPerCornerStyle);
}

}  // namespace vireo
