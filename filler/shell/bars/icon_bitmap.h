#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/image.h"

namespace vireo {

/// The pixels of a custom icon, with 1, 4, 8 or 24 bits each. All but the last kind have a table of colours.
class IconBitmap {
public:
    using Color = platform::Color;

    static constexpr int usualSide = 20;
    static constexpr int largestSide = 64;

    /// White, with 8 bits a pixel.
    IconBitmap();
    /// With 24 bits a pixel.
    explicit IconBitmap(const platform::Image& image);

    /// From an uncompressed BMP file. Nothing when it is damaged, or too large for an icon.
    static std::optional<IconBitmap> fromFile(std::string_view bytes);
    std::string toFile() const;
    platform::Image image() const;

    platform::Size size() const { return extent; }
    /// Empty with 24 bits a pixel.
    const std::vector<Color>& colorTable() const { return table; }
    /// The colours to offer for painting.
    std::vector<Color> colorBar() const;

    Color pixel(platform::Point at) const;
    /// A new colour takes a free entry of the table. With two colours, or none free, the last entry stands in.
    void setPixel(platform::Point at, Color color);

private:
    size_t rowSize() const;
    uint32_t indexFor(Color color);
    bool usedP(uint32_t index) const;

    platform::Size extent{usualSide, usualSide};
    int bitsPerPixel = 8;
    std::vector<Color> table;
    /// Indexes or colours, top row first.
    std::vector<uint32_t> values;
};

}  // namespace vireo
