/*
 * Draws the canvas's lines, arcs, boxes and polygons by building a QPainterPath in pixels and
 * handing submit a closure that paints it. CanvasGeometry snaps and scales the coordinates, penOf
 * and brushOf turn the canvas state into Qt's pen and brush, and drawPath brings them together and
 * decides about smoothing. The closures hold copies of path, pen and brush and not the canvas, so
 * a later change of the canvas state does not reach a shape that was already submitted. Filled
 * rectangles go to submit directly, without a path or a pen.
 */
#include <QLineF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/qt/canvas_geometry.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

// insideFrame ends in the default: its line is solid like any other, and what sets it apart is the
// inset that outlineOf gives it.
Qt::PenStyle toQt(PenStyle style) {
    switch (style) {
    case PenStyle::dash: return Qt::DashLine;
    case PenStyle::dot: return Qt::DotLine;
    case PenStyle::dashDot: return Qt::DashDotLine;
    case PenStyle::dashDotDot: return Qt::DashDotDotLine;
    case PenStyle::none: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Square caps and mitred joins give boxes sharp corners. drawPolyline and drawPolygon change their
// own copy where that would look wrong.
QPen penOf(const Canvas& canvas) {
    const Pen& pen = canvas.state().pen;
    return {toQColor(pen.color), CanvasGeometry(canvas).penWidth(), toQt(pen.style), Qt::SquareCap, Qt::MiterJoin};
}

// Makes a texture brush from a square tile with one pixel per pattern bit. The highest bit is the
// leftmost pixel: 0x80 >> 4 is 0x08, so a row of 0x08 colours column 4.
QBrush patternBrush(const Brush& brush, const Canvas::State& state) {
    const int side = static_cast<int>(brush.pattern.size());
    QImage tile(side, side, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill must come before the bits. The gaps take the
    // background colour in opaque mode and otherwise let the drawing below show through.
    tile.fill(state.opaqueBackground ? toQColor(state.backgroundColor) : Qt::transparent);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (brush.pattern[y] & (0x80 >> x)) tile.setPixelColor(x, y, toQColor(brush.color));
        }
    }
    return tile;
}

QBrush brushOf(const Brush& brush, const Canvas::State& state) {
    // The built-in hatches are ordinary patterns with fixed rows, so they follow the background
    // mode just as a custom pattern does.
    const auto hatch = [&](std::array<uint8_t, 8> rows) {
        return patternBrush({brush.style, brush.color, rows}, state);
    };
    switch (brush.style) {
    case BrushStyle::none: return Qt::NoBrush;
    case BrushStyle::horizontal: return hatch({0, 0, 0, 0xFF, 0, 0, 0, 0});
    case BrushStyle::vertical: return hatch({0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08});
    // The set bit moves one column to the right with each row, so this line falls from the top
    // left to the bottom right.
    case BrushStyle::forwardDiagonal: return hatch({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01});
    case BrushStyle::backwardDiagonal: return hatch({0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
    case BrushStyle::cross: return hatch({0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08});
    case BrushStyle::diagonalCross: return hatch({0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81});
    case BrushStyle::pattern: return patternBrush(brush, state);
    case BrushStyle::solid: break;
    }
    return toQColor(brush.color);
}

// True when every step is a horizontal or vertical line. A curve or a second subpath gives false;
// an empty path gives true.
bool isRectilinear(const QPainterPath& path) {
    for (int index = 1; index < path.elementCount(); ++index) {
        const QPainterPath::Element from = path.elementAt(index - 1), to = path.elementAt(index);
        if (!to.isLineTo() || (from.x != to.x && from.y != to.y)) return false;
    }
    return true;
}

/// Smoothing takes its time over all of a shape, however little of it shows: many seconds for the largest.
bool isTooLargeToSmooth(const QPainterPath& path, const QPen& pen) {
    // Compared with the longer side plus the pen: a shape 7999 wide with a pen of 2 makes 8001 and
    // is drawn without smoothing.
    constexpr double mostPixels = 8000;
    // The control points enclose the curves, so this box is never too small, and it is cheaper
    // than the exact bounds.
    const QRectF area = path.controlPointRect();
    return std::max(area.width(), area.height()) + pen.widthF() > mostPixels;
}

void drawPath(const Canvas& canvas, const QPainterPath& path, const QPen& pen, const Brush& fill) {
    const bool onWholeDots = canvas.device().dotsPerPixel() > 0 && isRectilinear(path);
    const bool plainEdges = onWholeDots || isTooLargeToSmooth(path, pen);
    const auto stroke = [=, brush = brushOf(fill, canvas.state())](QPainter& painter) {
        // The hint is only ever switched off here. Otherwise the painter keeps the setting it came
        // with.
        if (plainEdges) painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPath(path);
    };
    submit(canvas, stroke, canvas.state().rasterOp);
}

void drawShape(const Canvas& canvas, const QPainterPath& path) {
    drawPath(canvas, path, penOf(canvas), canvas.state().brush);
}

/// The path of the pen around a box. In pixels the right and bottom edges lie outside the box. In the other modes
/// they are positions like any other, so that neighbouring boxes share one line.
QRectF outlineOf(const Canvas& canvas, Rect box) {
    // Without a line the snapped box itself is the shape. A thin pen in pixel mode, or an
    // insideFrame pen of any width, is drawn wholly within the box; every other pen is centred on
    // the edges, moved by penOffset.
    const CanvasGeometry geometry(canvas);
    const QRectF area = geometry.snapped(box);
    const PenStyle style = canvas.state().pen.style;
    if (style == PenStyle::none) return area;
    const bool thinInPixels = canvas.state().mapMode == MapMode::pixels && canvas.state().pen.width <= 1;
    if (style != PenStyle::insideFrame && !thinInPixels) return area.translated(geometry.penOffset());
    // The line is centred on the path, so half its width keeps it inside: with a pen of 1, a box
    // from 0 to 10 gives a path from 0.5 to 9.5, and the line covers 0 to 10.
    const double half = geometry.penWidth() / 2;
    return area.adjusted(half, half, -half, -half);
}

QPolygonF penPositions(const Canvas& canvas, std::span<const Point> points) {
    const CanvasGeometry geometry(canvas);
    QPolygonF polygon;
    for (const Point point : points) polygon << geometry.snapped(point) + geometry.penOffset();
    return polygon;
}

// Adds the part of the box's ellipse that runs counter-clockwise from the ray through `from` to
// the ray through `to`. The points need not lie on the ellipse, as only their direction from the
// centre counts.
void addArc(QPainterPath& path, const Canvas& canvas, Rect box, Point from, Point to) {
    constexpr double fullTurn = 360;
    const CanvasGeometry geometry(canvas);
    // The angles come from unsnapped positions, so rounding cannot tilt them. Normalizing keeps
    // width and height positive when the box has its edges swapped, which would otherwise mirror
    // the angles.
    const QRectF exactBox = QRectF(geometry.exact(box.topLeft()), geometry.exact({box.right, box.bottom})).normalized();
    const auto angleOf = [&](Point point) {
        const QPointF ray = geometry.exact(point) - exactBox.center();
        // Qt measures arc angles as if the ellipse were a circle that is stretched afterwards, so
        // the ray is scaled to match. In a box of 200 by 100 the ray (100, -50) becomes (10000,
        // -10000), which is 45 degrees and not about 27.
        return QLineF(0, 0, ray.x() * exactBox.height(), ray.y() * exactBox.width()).angle();
    };
    const double start = angleOf(from);
    const double sweep = angleOf(to) - start;
    const QRectF outline = outlineOf(canvas, box);
    path.arcMoveTo(outline, start);
    // From 300 to 30 degrees the difference is -270, and a full turn more makes it 90. Equal
    // angles give 0 and so the whole ellipse.
    path.arcTo(outline, start, sweep > 0 ? sweep : sweep + fullTurn);
}

}  // namespace

void Canvas::drawLine(Point from, Point to) {
    const Point ends[] = {from, to};
    drawPolyline(ends);
}

void Canvas::drawPolyline(std::span<const Point> points) {
    // The last segment is read below and needs two points.
    if (points.size() < 2) return;
    QPolygonF polygon = penPositions(*this, points);
    QPen pen = penOf(*this);
    const QLineF last(polygon[polygon.size() - 2], polygon.last());
    // A thin line in pixel mode stops one pixel short of its end point: a last segment of length
    // 10 is cut at 0.9 of its way, at 9. The length test spares segments of one pixel or less and
    // keeps the division away from zero.
    if (current.mapMode == MapMode::pixels && current.pen.width <= 1 && last.length() > 1) {
        polygon.last() = last.pointAt(1 - 1 / last.length());
    }
    // A single horizontal or vertical line keeps its square caps. On bends and slanted lines,
    // square ends and mitres would stick out, so these get round ones.
    if (points.size() > 2 || (last.dx() != 0 && last.dy() != 0)) {
        pen.setJoinStyle(Qt::RoundJoin);
        if (pen.widthF() > 1) pen.setCapStyle(Qt::RoundCap);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    // QPainter fills an open path as if it were closed, so the state's brush must be kept out
    // here; drawArc does the same.
    drawPath(*this, path, pen, Brush::none());
}

void Canvas::drawArc(Rect box, Point from, Point to) {
    QPainterPath path;
    addArc(path, *this, box, from, to);
    drawPath(*this, path, penOf(*this), Brush::none());
}

void Canvas::drawRectangle(Rect box) {
    QPainterPath path;
    path.addRect(outlineOf(*this, box));
    drawShape(*this, path);
}

void Canvas::drawEllipse(Rect box) {
    QPainterPath path;
    path.addEllipse(outlineOf(*this, box));
    drawShape(*this, path);
}

void Canvas::drawPolygon(std::span<const Point> points) {
    QPainterPath path;
    path.addPolygon(penPositions(*this, points));
    // Joins the last point to the first, so that the outline has a line there and a join instead
    // of two caps.
    path.closeSubpath();
    QPen pen = penOf(*this);
    pen.setJoinStyle(Qt::RoundJoin);
    drawPath(*this, path, pen, current.brush);
}

// The radii come in the order top left, top right, bottom left, bottom right, in canvas units.
void Canvas::drawRoundedRectangle(Rect box, std::array<int, 4> radii) {
    constexpr double quarterTurn = 90;
    const QRectF area = outlineOf(*this, box);
    const double unit = CanvasGeometry(*this).pixelsPerUnit();
    // No corner is wider than the shorter side, so two neighbours cannot overlap: in an area of
    // 100 by 40 a radius of 30 pixels gives min(60, 100, 40) = 40.
    const auto diameter = [&](int radius) { return std::min({2 * unit * radius, area.width(), area.height()}); };
    const double topLeft = diameter(radii[0]), topRight = diameter(radii[1]);
    const double bottomLeft = diameter(radii[2]), bottomRight = diameter(radii[3]);

    // Counter-clockwise from the right edge, as angles go.
    const QRectF corners[] = {
        {area.right() - topRight, area.top(), topRight, topRight},
        {area.left(), area.top(), topLeft, topLeft},
        {area.left(), area.bottom() - bottomLeft, bottomLeft, bottomLeft},
        {area.right() - bottomRight, area.bottom() - bottomRight, bottomRight, bottomRight},
    };
    // Starts halfway up the right edge. The straight sides need no calls of their own, since arcTo
    // first draws a line to where its arc begins.
    QPainterPath path({area.right(), area.center().y()});
    double angle = 0;
    for (const QRectF& corner : corners) {
        // arcTo adds nothing for a rectangle without size, which would cut the corner off. With a
        // diameter of 0 the rectangle's top left is the corner point itself.
        if (corner.isEmpty()) {
            path.lineTo(corner.topLeft());
        } else {
            path.arcTo(corner, angle, quarterTurn);
        }
        // Also counted for a square corner, or the arcs after it would start a quarter turn too
        // early.
        angle += quarterTurn;
    }
    path.closeSubpath();
    drawShape(*this, path);
}

// The brush is the one passed in, not the state's, but the gaps of a hatched one still follow the
// canvas's background mode.
void Canvas::fillRectangle(Rect box, const Brush& fill) {
    submit(
        *this,
        [area = CanvasGeometry(*this).snapped(box), brush = brushOf(fill, current)](QPainter& painter) {
            painter.fillRect(area, brush);
        },
        current.rasterOp);
}

void Canvas::invertRectangle(Rect box) {
    // fillRectangle takes the raster operation from the canvas state, so it is swapped for this
    // one call and then put back for the caller.
    const RasterOp previous = setRasterOp(RasterOp::invert);
    fillRectangle(box, Brush::solid(color::black));
    setRasterOp(previous);
}

}  // namespace platform
