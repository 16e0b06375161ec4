/*
 * Maps a canvas's logical coordinates to fractional pixels and passes strokes on to its device. A
 * CanvasGeometry fixes its scale, axis direction and dot density when built but reads origin and
 * pen from the canvas's live state, so one built before a change of map mode is out of date.
 */
#include "platform/gui/qt/canvas_geometry.h"

#include <QPaintEngine>
#include <cmath>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

/// The thinnest line on paper, in pixels.
constexpr double hairline = 0.5;

double unitsPerInch(MapMode mode) {
    switch (mode) {
    case MapMode::hiEnglish: return 1000;
    case MapMode::hiMetric: return 2540;
    case MapMode::twips: return 1440;
    case MapMode::pixels: break;
    }
    return pixelsPerInch;
}

void applyRasterOp(QPainter& painter, RasterOp op) {
    constexpr double markerOpacity = 0.4;
    // Smoothed edges could not be taken back by drawing again.
    painter.setRenderHint(QPainter::Antialiasing, op == RasterOp::copy || op == RasterOp::mask);
    if (op == RasterOp::copy) return;
    if (!painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        painter.setOpacity(markerOpacity);  // Paper cannot be read back; at least what lies below shows through.
    } else if (op == RasterOp::mask) {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    } else {
        painter.setCompositionMode(op == RasterOp::invert ? QPainter::RasterOp_NotDestination
                                                          : QPainter::RasterOp_NotSourceXorDestination);
    }
}

}  // namespace

CanvasGeometry::CanvasGeometry(const Canvas& canvas)
    : state(canvas.state()),
      scale(pixelsPerInch / unitsPerInch(state.mapMode)),
      ySign(state.mapMode == MapMode::pixels ? 1 : -1),
      dots(canvas.device().dotsPerPixel()) {}

QPointF CanvasGeometry::exact(Point logical) const {
    return {state.origin.x + logical.x * scale, state.origin.y + logical.y * scale * ySign};
}

// Undoes exact(); ySign is 1 or -1, so multiplying by it again reverses the flip.
QPointF CanvasGeometry::logical(Point pixel) const {
    const QPointF offset = QPointF(toQt(pixel)) - toQt(state.origin);
    return {offset.x() / scale, offset.y() / scale * ySign};
}

// With 1.5 dots to a pixel, 1 becomes round(1.5) / 1.5, about 1.33 pixels or two whole dots.
double CanvasGeometry::snap(double pixels) const {
    return dots > 0 ? std::round(pixels * dots) / dots : pixels;
}

QPointF CanvasGeometry::snapped(Point logical) const {
    const QPointF point = exact(logical);
    return {snap(point.x()), snap(point.y())};
}

// Where y points up, the two corners can swap vertically; normalizing keeps the height from being
// negative.
QRectF CanvasGeometry::snapped(Rect box) const {
    return QRectF(snapped(box.topLeft()), snapped(Point{box.right, box.bottom})).normalized();
}

double CanvasGeometry::penWidth() const {
    return std::max(snap(state.pen.width * scale), dots > 0 ? snap(1) : hairline);
}

// An odd width needs its centre line in the middle of a dot: at 1 dot per pixel, a width of 1
// gives 0.5 and a width of 2 gives 0.
QPointF CanvasGeometry::penOffset() const {
    const double offset = dots > 0 && std::lround(penWidth() * dots) % 2 == 1 ? 0.5 / dots : 0;
    return {offset, offset};
}

// The clip is copied here, so a stroke played later ignores changes made to the canvas since.
// Intersecting keeps a clip already on the painter, such as an image device's limit.
void submit(const Canvas& canvas, Canvas::Device::Stroke stroke, RasterOp op) {
    canvas.device().draw([stroke = std::move(stroke), clip = canvas.state().clip, op](QPainter& painter) {
        if (clip) painter.setClipRect(toQt(*clip), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        applyRasterOp(painter, op);
        stroke(painter);
    });
}

}  // namespace platform
