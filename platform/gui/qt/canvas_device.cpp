#include "platform/gui/qt/canvas_device.h"

#include "platform/gui/qt/convert.h"

namespace platform {

void PainterDevice::draw(const Stroke& stroke) {
    painter.save();
    stroke(painter);
    painter.restore();
}

bool ImageDevice::resize(Size size, double pixelRatio, Color background) {
    if (size == area && (pixels.isNull() || pixelRatio == pixels.devicePixelRatio())) return false;
    QImage resized(qCeil(size.width * pixelRatio), qCeil(size.height * pixelRatio), QImage::Format_RGB32);
    if (!resized.isNull()) {
        resized.setDevicePixelRatio(pixelRatio);
        resized.fill(toQColor(background));
        QPainter(&resized).drawImage(0, 0, pixels);
    }
    pixels = std::move(resized);
    area = size;
    return true;
}

void ImageDevice::draw(const Stroke& stroke) {
    if (pixels.isNull()) return;
    QPainter painter(&pixels);
    if (limit) painter.setClipRect(*limit);
    stroke(painter);
    if (afterDrawing) afterDrawing();
}

ImageCanvas::ImageCanvas(Size size, double pixelRatio) : Canvas(std::make_unique<ImageDevice>(Technology::bitmap)) {
    static_cast<ImageDevice&>(device()).resize(size, pixelRatio, color::white);
}

Image ImageCanvas::image() const {
    QImage pixels = static_cast<ImageDevice&>(device()).pixels;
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
