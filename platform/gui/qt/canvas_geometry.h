#pragma once

#include <QPainter>

#include "platform/gui/qt/canvas_device.h"

namespace platform {

/// Turns a canvas's logical coordinates into fractional pixels.
class CanvasGeometry {
public:
    explicit CanvasGeometry(const Canvas& canvas);

    double pixelsPerUnit() const { return scale; }
    QPointF exact(Point logical) const;
    QPointF logical(Point pixel) const;
    /// On a whole dot, where the device has dots.
    QPointF snapped(Point logical) const;
    QRectF snapped(Rect box) const;
    double snap(double pixels) const;

    double penWidth() const;
    /// What to add to a snapped point so that the pen covers whole dots.
    QPointF penOffset() const;

private:
    const Canvas::State& state;
    double scale;
    double ySign;
    double dots;
};

/// Hands a stroke to the canvas's device, under the canvas's clip and raster operation.
void submit(const Canvas& canvas, Canvas::Device::Stroke stroke, RasterOp op = RasterOp::copy);

}  // namespace platform
