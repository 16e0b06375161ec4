/*
 * Decodes a picture with the one reader that the caller names, then paints it on white and scales
 * it to its size on the screen. Files that state a resolution of 0 are turned away before
 * decoding, because the decoded picture no longer shows it. The size is checked before the scaled
 * image is made, so a tiny resolution cannot ask for a giant one.
 */
#include "platform/gui/picture_reader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr double metresPerInch = 0.0254;
// Counted after scaling to the screen: 8000 by 8000 just passes.
constexpr double mostPixels = 64e6;

/// Whether either of the two numbers that `pair` holds is 0.
bool eitherIsZero(std::string_view pair) {
    // Zero has only zero bytes in either byte order, so the numbers need no decoding.
    const auto zero = [](std::string_view bytes) { return bytes.find_first_not_of('\0') == bytes.npos; };
    return zero(pair.substr(0, pair.size() / 2)) || zero(pair.substr(pair.size() / 2));
}

/// Qt's readers take a stated resolution of 0 for none at all, so the headers are looked at here.
bool statesZeroResolution(std::string_view file) {
    if (file.starts_with("\x89PNG")) {
        // The sv suffix keeps the zero bytes at the front; as a plain C string the text would end
        // at once.
        constexpr std::string_view chunkHead = "\0\0\0\x09pHYs"sv;
        // Searching only before the image data keeps compressed bytes from matching by chance.
        const size_t chunk = file.substr(0, file.find("IDAT")).find(chunkHead);
        return chunk != file.npos && eitherIsZero(file.substr(chunk + chunkHead.size(), 8));
    }
    constexpr size_t jfifName = 6, jfifUnit = 13, jfifDensities = 14, jfifEnd = 18;
    // The length is tested first, as substr throws beyond the end. With unit 0 the densities give
    // only an aspect ratio, not a resolution.
    return file.size() >= jfifEnd && file.substr(jfifName).starts_with("JFIF") && file[jfifUnit] != 0 &&
           eitherIsZero(file.substr(jfifDensities, jfifEnd - jfifDensities));
}

QSizeF sizeOnScreen(const QImage& picture) {
    // A picture that states no resolution has that of any new image.
    const QImage fresh(1, 1, QImage::Format_RGB32);
    if (picture.dotsPerMeterX() == fresh.dotsPerMeterX() && picture.dotsPerMeterY() == fresh.dotsPerMeterY()) {
        return picture.size();
    }
    const auto pixels = [](int dots, int dotsPerMetre) {
        // Rounding undoes the loss from whole dots per metre: 300 dots per inch is stored as
        // 11811, which gives 299.9994 and then 300.
        const double dotsPerInch = std::round(dotsPerMetre * metresPerInch);
        return dotsPerInch > 0 ? std::round(static_cast<double>(dots) * pixelsPerInch / dotsPerInch) : 0;
    };
    return {pixels(picture.width(), picture.dotsPerMeterX()), pixels(picture.height(), picture.dotsPerMeterY())};
}

QImage onWhite(const QImage& picture) {
    QImage opaque(picture.size(), QImage::Format_RGB32);
    if (opaque.isNull()) return {};
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

}  // namespace

Image importPicture(std::string_view contents, std::string_view format) {
    ensureApplication();
    if (format.empty() || statesZeroResolution(contents)) return {};
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(contents.data(), std::ssize(contents)));
    QImageReader reader(&buffer, toQt(format).toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();

    // A failed read gives a null picture, whose size is empty, so it also ends in the null image
    // below.
    const QSizeF size = sizeOnScreen(picture);
    if (size.isEmpty() || size.width() * size.height() > mostPixels) return {};
    return fromQt(onWhite(picture).scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace platform
