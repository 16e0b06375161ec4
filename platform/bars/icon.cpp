#include "platform/bars/icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/bars/qt/flat_button.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

QImage withoutWhite(const Image& pixels) {
    QImage image = toQt(pixels).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::white) image.setPixelColor(x, y, Qt::transparent);
        }
    }
    return image;
}

}  // namespace

QImage renderIcon(const Icon& icon, int side, qreal ratio) {
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        if (icon.pixels) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(image.rect(), withoutWhite(icon.pixels));
        } else if (icon) {
            QSvgRenderer(QByteArray::fromStdString(icon.svg)).render(&painter);
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

Image Icon::image(int side) const {
    ensureApplication();
    return fromQt(renderIcon(*this, side, qGuiApp->devicePixelRatio()));
}

Image Icon::bitmap(int side) const {
    ensureApplication();
    return fromQt(renderIcon(*this, side, 1));
}

}  // namespace platform
