#pragma once

// Between the layer's types and Qt's. The headers of this folder are for platform/ and the UI driver only.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/gui/font.h"
#include "platform/gui/geometry.h"
#include "platform/gui/image.h"

namespace platform {

struct Image::Data {
    QImage pixels;          ///< Its pixel ratio is above 1 for artwork.
    mutable QImage shrunk;  ///< As it was last drawn smaller, since it is usually drawn so again.
};

/// Starts Qt, offscreen, unless it is running.
void ensureApplication();

QString toQt(std::string_view text);
std::string fromQt(const QString& text);

inline QPoint toQt(Point point) {
    return {point.x, point.y};
}
inline Point fromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline QSize toQt(Size size) {
    return {size.width, size.height};
}
inline Size fromQt(QSize size) {
    return {size.width(), size.height()};
}
inline QRect toQt(Rect rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}
inline Rect fromQt(QRect rect) {
    return Rect::at(fromQt(rect.topLeft()), fromQt(rect.size()));
}
inline QColor toQColor(Color color) {
    return {redOf(color), greenOf(color), blueOf(color)};
}
inline Qt::Orientation toQt(Orientation way) {
    return way == Orientation::horizontal ? Qt::Horizontal : Qt::Vertical;
}

/// A null image stays null.
Image fromQt(QImage pixels);
QImage toQt(const Image& image);
QPixmap toPixmap(const Image& image);

/// The font's height is taken as pixels.
QFont toQt(const FontSpec& font);

}  // namespace platform
