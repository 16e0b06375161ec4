#include "platform/gui/qt/canvas_device.h"

#include <cstdlib>
#include <utility>

#include <sys/mman.h>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

/// Null when there is no memory for it. An image that fills the screen asks for huge pages: taking its thousand small
/// ones from the system one by one would be the largest part of the program's start.
QImage newImage(QSize size) {
    constexpr size_t hugePage = 2 << 20;
    const size_t bytes = size.isEmpty() ? 0 : sizeof(QRgb) * size.width() * size.height();
    if (bytes < hugePage) return {size, QImage::Format_RGB32};
    void* memory = nullptr;
    if (posix_memalign(&memory, hugePage, bytes) != 0) return {};
    madvise(memory, bytes - bytes % hugePage, MADV_HUGEPAGE);
    return {static_cast<uchar*>(memory), size.width(), size.height(), QImage::Format_RGB32, std::free, memory};
}

}  // namespace

void PainterDevice::draw(const Stroke& stroke) {
    painter.save();
    stroke(painter);
    painter.restore();
}

bool ImageDevice::resize(Size size, double pixelRatio, Color background) {
    if (size == area && pixelRatio == ratio) return false;
    area = size;
    ratio = pixelRatio;
    blank = background;
    return resized = true;
}

QImage& ImageDevice::pixels() {
    if (!std::exchange(resized, false)) return image;
    const QImage old = std::exchange(image, newImage({qCeil(area.width * ratio), qCeil(area.height * ratio)}));
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        image.fill(toQColor(blank));
        QPainter(&image).drawImage(0, 0, old);
    }
    return image;
}

void ImageDevice::draw(const Stroke& stroke) {
    if (pixels().isNull()) return;
    QPainter painter(&image);
    if (limit) painter.setClipRect(*limit);
    stroke(painter);
    if (afterDrawing) afterDrawing();
}

ImageCanvas::ImageCanvas(Size size, double pixelRatio) : Canvas(std::make_unique<ImageDevice>(Technology::bitmap)) {
    static_cast<ImageDevice&>(device()).resize(size, pixelRatio, color::white);
}

Image ImageCanvas::image() const {
    QImage pixels = static_cast<ImageDevice&>(device()).pixels();
    pixels.setDevicePixelRatio(1);
    return fromQt(std::move(pixels));
}

PictureCanvas::PictureCanvas(Size size, MapMode mode)
    : Canvas(std::make_unique<RecordingDevice>(Technology::picture, size)) {
    setMapMode(mode);
}

Picture PictureCanvas::picture() const {
    Picture picture;
    picture.recording = std::make_shared<const Picture::Recording>(static_cast<RecordingDevice&>(device()).recording);
    return picture;
}

Size Picture::size() const {
    return recording ? recording->size : Size{};
}

Image Picture::toImage() const {
    ImageCanvas canvas(size());
    canvas.drawPicture(Rect::at({}, size()), *this);
    return canvas.image();
}

}  // namespace platform
