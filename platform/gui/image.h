#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/geometry.h"

namespace platform {

/// A device-independent bitmap: the two parts of a BMP file that follow its 14-byte file header.
struct Dib {
    std::vector<uint8_t> info;  ///< The info header and the colour table.
    std::vector<uint8_t> bits;
};

/// The size in pixels that the info header states. Nothing when the header is damaged, asks for more colours or bits
/// than there are, or describes a picture too large to hold.
std::optional<Size> checkDib(std::span<const uint8_t> info, std::span<const uint8_t> bits);

/// A picture made of pixels. It never changes, so copies are cheap. To draw one, use an ImageCanvas.
class Image {
public:
    Image() = default;

    // Each of these gives a null image for bad input.
    static Image fromDib(std::span<const uint8_t> info, std::span<const uint8_t> bits);
    /// From the contents of a PNG, JPEG, GIF or BMP file.
    static Image decode(std::string_view bytes);
    /// From rows of colours, top row first.
    static Image fromPixels(Size size, std::span<const Color> pixels);
    /// Artwork that stays sharp at any pixel ratio. Without a size it has the one that the SVG text states.
    static Image fromSvg(std::string_view svg, Size size = {});

    explicit operator bool() const { return data != nullptr; }
    Size size() const;
    /// Transparent parts count as white, as does all outside the image.
    Color pixel(Point point) const;
    /// Repeats or drops pixels; colours are not mixed.
    Image scaled(Size newSize) const;

    /// With 24 bits a pixel; transparent parts come out white.
    Dib toDib() const;
    std::string toPng() const;

    struct Data;
    explicit Image(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    const Data* native() const { return data.get(); }

private:
    std::shared_ptr<const Data> data;
};

}  // namespace platform
