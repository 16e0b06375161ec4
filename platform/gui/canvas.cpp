/*
 * Holds the drawing state, converts between logical units and pixels, and draws images and
 * recorded pictures. Setters only swap a field of `current` and leave the device alone. The draw
 * calls first work out their area through CanvasGeometry, then hand `submit` a function that
 * paints from values it has captured by copy, so it needs nothing of the caller's afterwards.
 */
#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/gui/qt/canvas_geometry.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

Point rounded(QPointF point) {
    constexpr double largest = std::numeric_limits<int>::max() - 1;
    // Clamps before the cast, since converting a double beyond the range of int is undefined.
    // Halves go away from zero: 2.5 gives 3, and -2.5 gives -3.
    const auto whole = [&](double value) { return static_cast<int>(std::clamp(std::round(value), -largest, largest)); };
    return {whole(point.x()), whole(point.y())};
}

}  // namespace

Canvas::Canvas() : Canvas(std::make_unique<Device>()) {}
Canvas::Canvas(std::unique_ptr<Device> device) : target(std::move(device)) {}
// Defined here because the header only declares Device, and unique_ptr needs the whole type to
// delete it.
Canvas::~Canvas() = default;

Technology Canvas::technology() const {
    return target->technology();
}
Size Canvas::size() const {
    return target->size();
}

MapMode Canvas::setMapMode(MapMode mode) {
    return std::exchange(current.mapMode, mode);
}
Point Canvas::setOrigin(Point pixel) {
    return std::exchange(current.origin, pixel);
}
Pen Canvas::setPen(const Pen& pen) {
    return std::exchange(current.pen, pen);
}
Brush Canvas::setBrush(const Brush& brush) {
    return std::exchange(current.brush, brush);
}
FontSpec Canvas::setFont(FontSpec font) {
    return std::exchange(current.font, std::move(font));
}
Color Canvas::setTextColor(Color color) {
    return std::exchange(current.textColor, color);
}
Color Canvas::setBackgroundColor(Color color) {
    return std::exchange(current.backgroundColor, color);
}
bool Canvas::setOpaqueBackground(bool opaque) {
    return std::exchange(current.opaqueBackground, opaque);
}
RasterOp Canvas::setRasterOp(RasterOp op) {
    return std::exchange(current.rasterOp, op);
}
TextAlign Canvas::setTextAlign(TextAlign align) {
    return std::exchange(current.textAlign, align);
}
std::optional<Rect> Canvas::setClip(std::optional<Rect> pixels) {
    return std::exchange(current.clip, pixels);
}

void Canvas::intersectClip(Rect area) {
    constexpr double farAway = 1 << 24;
    // The bound of 2^24 pixels each way keeps a huge rectangle within int when it is converted
    // below.
    QRectF pixels = CanvasGeometry(*this).snapped(area) & QRectF(-farAway, -farAway, 2 * farAway, 2 * farAway);
    if (current.clip) pixels &= toQt(*current.clip);
    // Rounds outward, so pixels partly covered stay in. With no overlap the clip becomes an empty
    // rectangle, not nullopt, which would mean no clip.
    current.clip = fromQt(pixels.toAlignedRect());
}

Point Canvas::toDevice(Point logical) const {
    return rounded(CanvasGeometry(*this).exact(logical));
}

Point Canvas::toLogical(Point pixel) const {
    return rounded(CanvasGeometry(*this).logical(pixel));
}

void Canvas::drawImage(Rect box, const Image& image, std::optional<Rect> source) {
    const QRectF area = CanvasGeometry(*this).snapped(box);
    const QImage pixels = toQt(image);
    const double ratio = pixels.devicePixelRatio();
    // `source` counts in units of the pixel ratio, `part` in stored pixels: at ratio 2, a source
    // 20 wide at x 10 becomes 40 wide at x 20.
    const QRect part = source ? QRect(toQt(source->topLeft()) * ratio, toQt(source->size()) * ratio) : pixels.rect();
    if (!image || area.isEmpty() || part.isEmpty()) return;

    // Painters sample too few pixels to shrink a picture well.
    const QSizeF dots = area.size() * target->dotsPerPixel();
    // Only a whole image that shrinks both ways comes here; a part, or a stretch in either
    // direction, is left to the painter below.
    if (!dots.isEmpty() && dots.width() < part.width() && dots.height() < part.height() && part == pixels.rect()) {
        // Keeps one scaled copy with the image, so repainting at the same size skips the scaling;
        // another size replaces it.
        QImage& shrunk = image.native()->shrunk;
        if (shrunk.size() != dots.toSize())
            shrunk = pixels.scaled(dots.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        submit(*this, [area, shrunk](QPainter& painter) { painter.drawImage(area, shrunk); });
        return;
    }
    submit(*this, [=](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, pixels, part);
    });
}

void Canvas::drawPicture(Rect box, const Picture& picture) {
    // Also keeps the divisions by the recorded size below from dividing by zero.
    if (picture.size().width < 1 || picture.size().height < 1) return;
    submit(*this, [area = CanvasGeometry(*this).snapped(box), recording = picture.recording](QPainter& painter) {
        // Clips before the painter is moved and scaled, because `area` is in the coordinates that
        // hold until then.
        painter.setClipRect(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.translate(area.topLeft());
        // Each axis scales by itself: a 100 by 50 picture in a 200 by 200 area is stretched 2
        // times across and 4 times down.
        painter.scale(area.width() / recording->size.width, area.height() / recording->size.height);
        PainterDevice player(painter, Technology::picture, recording->size);
        for (const Device::Stroke& stroke : recording->strokes) player.draw(stroke);
    });
}

}  // namespace platform
