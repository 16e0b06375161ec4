/*
 * Converts text and images between the layer's types and Qt's, with text passing through UTF-8
 * both ways.
 */
#include "platform/gui/qt/convert.h"

#include "platform/system/code_page.h"

namespace platform {

QString toQt(std::string_view text) {
    return QString::fromStdString(toUtf8(text));
}

// Composed first, so that a letter followed by a combining accent can reach fromUtf8 as one
// character.
std::string fromQt(const QString& text) {
    return fromUtf8(text.normalized(QString::NormalizationForm_C).toStdString());
}

Image fromQt(QImage pixels) {
    if (pixels.isNull()) return {};
    return Image(std::make_shared<const Image::Data>(Image::Data{std::move(pixels)}));
}

QImage toQt(const Image& image) {
    return image ? image.native()->pixels : QImage();
}

// A QPixmap needs a running QGuiApplication.
QPixmap toPixmap(const Image& image) {
    ensureApplication();
    return QPixmap::fromImage(toQt(image));
}

}  // namespace platform
