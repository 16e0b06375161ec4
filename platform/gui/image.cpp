/*
 * Makes images from encoded bytes, lists of colours or SVG text, and reads them back as colours,
 * scaled copies or PNG. The stored picture may have several dots to a pixel, so sizes and points
 * are converted by its pixel ratio. An image without data is a valid value: its size is zero, its
 * pixels are white, and its copies and PNG are empty.
 */
#include "platform/gui/image.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/gui/qt/convert.h"

namespace platform {

Image Image::decode(std::string_view bytes) {
    ensureApplication();
    return fromQt(QImage::fromData(QByteArrayView(bytes)).convertToFormat(QImage::Format_ARGB32));
}

Image Image::fromPixels(Size size, std::span<const Color> pixels) {
    // The product is taken in 64 bits, so large sides cannot overflow it and match a short list by
    // chance.
    if (size.width < 1 || size.height < 1 || std::ssize(pixels) != int64_t{size.width} * size.height) return {};
    QImage image(toQt(size), QImage::Format_RGB32);
    auto next = pixels.begin();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, toQColor(*next++).rgb());
    }
    return fromQt(std::move(image));
}

Image Image::fromSvg(std::string_view svg, Size size) {
    ensureApplication();
    QSvgRenderer renderer(QByteArray(svg.data(), std::ssize(svg)));
    if (!renderer.isValid()) return {};
    // At least two dots to a pixel; a screen ratio of 2.5 is rounded up to 3, and 32 pixels become
    // 96 dots.
    const int ratio = std::max(2, qCeil(qGuiApp->devicePixelRatio()));
    QImage image((size == Size{} ? renderer.defaultSize() : toQt(size)) * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    {
        // The painter must be gone before the image is altered and moved, hence the block.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(ratio);
    return fromQt(std::move(image));
}

Size Image::size() const {
    return data ? fromQt(data->pixels.deviceIndependentSize().toSize()) : Size{};
}

Color Image::pixel(Point point) const {
    if (!data) return color::white;
    const QPoint dot = toQt(point) * data->pixels.devicePixelRatio();
    if (!data->pixels.valid(dot)) return color::white;
    const QColor found = data->pixels.pixelColor(dot);
    // Blends with white by opacity: 100 at alpha 128 gives 255 - 155 * 128 / 255 = 178.
    const auto onWhite = [&](int value) { return static_cast<uint8_t>(255 - (255 - value) * found.alpha() / 255); };
    return rgb(onWhite(found.red()), onWhite(found.green()), onWhite(found.blue()));
}

Image Image::scaled(Size newSize) const {
    if (!data) return {};
    QImage image = data->pixels.scaled(toQt(newSize));
    // The new size counts dots. With a ratio of 2 kept, 32 dots would report as 16 pixels.
    image.setDevicePixelRatio(1);
    return fromQt(std::move(image));
}

std::string Image::toPng() const {
    QBuffer buffer;
    if (data) data->pixels.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

}  // namespace platform
