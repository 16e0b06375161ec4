#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "fcore/object/core/ref_object.h"
#include "fcore/text/drawing/coordinates.h"
#include "platform/gui/image.h"
#include "platform/system/path.h"

namespace platform {
class Window;
}

namespace vireo {

class SimpleWindow;

/// A picture, kept as a BMP file holds it and shared by all the graphics that show it.
/// A loader that fails leaves the picture as it was.
class VFBitmap : public RefObject {
public:
    VIREO_OBJECT(type::vfBitmap);

    VFBitmap() = default;
    explicit VFBitmap(const platform::Path& file) : fileName(file.stored()) {}

    bool isLoaded() const { return !dib.bits.empty(); }

    /// Loads `fileName`, or the file of that bare name in `directory`, or one that the user then picks.
    bool readBMPFile(platform::Window* parent, const platform::Path& directory);
    bool readBMPFromHBITMAP(const platform::Image& image);
    /// From the contents of a BMP file.
    bool readBMPFromBlock(std::span<const uint8_t> block);

    /// The picture, ready for drawing; null while it is not loaded.
    const platform::Image& getBitmap() const;
    static platform::Image stretchBitmap(const platform::Image& bitmap, float factor);

    /// The whole picture measures `fullWidth` by `fullHeight`. Draws the part of it that starts at the crop point
    /// and measures `width` by `height`, with its top left corner at the document point (x, y).
    void display(const SimpleWindow& surface, Coord x, Coord y, Coord width, Coord height, Coord cropX, Coord cropY,
                 Coord fullWidth, Coord fullHeight) const;
    /// The natural size in the surface's units, after loading the file if need be; 100 by 100 when that fails.
    void drawSize(const SimpleWindow& surface, const platform::Path& directory, Coord& width, Coord& height);

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    /// The picture's number in its form's lists, from 1. The form sets it.
    uint8_t formPosition = 0;
    /// The stored name of the file that the picture came from, if any.
    std::optional<std::string> fileName;

private:
    static constexpr size_t fileHeaderSize = 14;

    void readPicture(File& file);
    bool adopt(std::span<const uint8_t> header, std::span<const uint8_t> info, std::span<const uint8_t> bits);

    std::array<uint8_t, fileHeaderSize> fileHeader{};
    platform::Dib dib;
    mutable platform::Image deviceBitmap;
};

Owned<Object> newVFBitmap();

}  // namespace vireo
