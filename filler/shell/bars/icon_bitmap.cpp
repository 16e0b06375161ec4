/*
 * Holds a small bitmap in memory and converts it from and to the BMP format. An element of values
 * is an index into table with 1, 4 or 8 bits, and the colour itself with 24, when table is empty;
 * the methods tell the two kinds apart by that. A table has 2, 16 or 256 entries, and the indexes
 * stay below that number, so table[value] is read without a check.
 */
#include "filler/shell/bars/icon_bitmap.h"

#include <algorithm>

#include "platform/system/strings.h"

namespace vireo {
namespace {

using platform::littleEndianAt;
using platform::littleEndianBytes;

using platform::Color;

constexpr size_t fileHeaderSize = 14;
// Counted from the start of the file, while the compression and colour count fields are counted
// from the header behind the first 14 bytes.
constexpr size_t bitsOffsetField = 10;
constexpr size_t shortHeaderSize = 12;
constexpr size_t longHeaderSize = 40;
constexpr size_t compressionField = 16;
constexpr size_t colorCountField = 32;
constexpr int trueColorBits = 24;
constexpr size_t fullTable = 256;

constexpr int cubeStep = 51;
constexpr uint8_t greys[] = {0, 13, 26, 40, 53, 67, 80, 93, 107, 120, 134, 147, 161, 174, 187, 201, 214, 228, 241, 255};

/// A file holds blue first.
Color swapRedAndBlue(uint32_t value) {
    return platform::rgb(platform::blueOf(value), platform::greenOf(value), platform::redOf(value));
}

/// How far up in its byte a pixel of up to 8 bits lies: the leftmost has the highest bits.
int shiftOf(int x, int bitsPerPixel) {
    // With 4 bits, x = 0 gives 8 - 4 - 0 = 4 and x = 1 gives 8 - 4 - 4 = 0. With 8 bits the result
    // is 0 throughout.
    return 8 - bitsPerPixel - x * bitsPerPixel % 8;
}

}  // namespace

// The pixels all refer to entry 1, which is made white. The other entries are black and unused,
// which indexFor takes as free.
IconBitmap::IconBitmap() : table(fullTable, platform::color::black), values(size_t{usualSide} * usualSide, 1) {
    table[1] = platform::color::white;
}

IconBitmap::IconBitmap(const platform::Image& image) : extent(image.size()), bitsPerPixel(trueColorBits) {
    for (int y = 0; y < extent.height; ++y) {
        for (int x = 0; x < extent.width; ++x) values.push_back(image.pixel({x, y}));
    }
}

size_t IconBitmap::rowSize() const {
    // A row is filled up to a multiple of 4 bytes: 21 pixels of 8 bits take (168 + 31) / 32 * 4 =
    // 24.
    return static_cast<size_t>(extent.width * bitsPerPixel + 31) / 32 * 4;
}

std::optional<IconBitmap> IconBitmap::fromFile(std::string_view bytes) {
    if (!bytes.starts_with("BM") || bytes.size() < fileHeaderSize + shortHeaderSize) return std::nullopt;
    const std::string_view info = bytes.substr(fileHeaderSize);
    const size_t headerSize = littleEndianAt(info, 0, 4);
    const bool isShort = headerSize == shortHeaderSize;
    const size_t sideSize = isShort ? 2 : 4;
    const uint32_t width = littleEndianAt(info, 4, sideSize);
    const uint32_t height = littleEndianAt(info, 4 + sideSize, sideSize);
    // The width of the sides moves this field: it lies at 6 + 4 = 10 in the short header and at 6
    // + 8 = 14 in the long one.
    const uint32_t bits = littleEndianAt(info, 6 + 2 * sideSize, 2);
    // A negative height, which marks a BMP with its top row first, reads as a huge unsigned number
    // and is refused here.
    if (width < 1 || height < 1 || width > largestSide || height > largestSide) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != trueColorBits) return std::nullopt;
    if (!isShort && (headerSize < longHeaderSize || littleEndianAt(info, compressionField, 4) != 0))
        return std::nullopt;

    IconBitmap icon;
    icon.extent = {static_cast<int>(width), static_cast<int>(height)};
    icon.bitsPerPixel = static_cast<int>(bits);
    const size_t start = littleEndianAt(bytes, bitsOffsetField, 4);
    if (start + icon.rowSize() * height > bytes.size()) return std::nullopt;

    icon.table.assign(bits == trueColorBits ? 0 : 1U << bits, platform::color::black);
    const size_t stored = isShort ? 0 : littleEndianAt(info, colorCountField, 4);
    // A stored count of 0 stands for a full table. Entries beyond a smaller count stay black.
    for (size_t i = 0; i < icon.table.size() && (stored == 0 || i < stored); ++i) {
        icon.table[i] = swapRedAndBlue(littleEndianAt(info, headerSize + i * (isShort ? 3 : 4), 3));
    }
    icon.values.clear();
    // The top row is the last in the file, so going backwards fills values from the top.
    for (size_t row = height; row-- > 0;) {
        for (int x = 0; x < icon.extent.width; ++x) {
            const size_t at = start + row * icon.rowSize() + x * bits / 8;
            // The shift brings the pixel to the lowest bits and the remainder cuts off its left
            // neighbours: with 4 bits, the byte 0xA7 gives 0xA and then 7.
            icon.values.push_back(icon.table.empty()
                                      ? swapRedAndBlue(littleEndianAt(bytes, at, 3))
                                      : (littleEndianAt(bytes, at, 1) >> shiftOf(x, icon.bitsPerPixel)) % (1U << bits));
        }
    }
    return icon;
}

std::string IconBitmap::toFile() const {
    std::string info = littleEndianBytes(longHeaderSize, 4) + littleEndianBytes(extent.width, 4) +
                       littleEndianBytes(extent.height, 4) + littleEndianBytes(1, 2) +
                       littleEndianBytes(bitsPerPixel, 2);
    // The zeros added here stand for no compression and a full colour table.
    info.resize(longHeaderSize);
    for (const Color color : table) info += littleEndianBytes(swapRedAndBlue(color), 4);

    std::string bits(rowSize() * extent.height, '\0');
    auto value = values.begin();
    for (size_t row = extent.height; row-- > 0;) {
        for (int x = 0; x < extent.width; ++x, ++value) {
            const size_t at = row * rowSize() + x * bitsPerPixel / 8;
            if (table.empty()) {
                bits.replace(at, 3, littleEndianBytes(swapRedAndBlue(*value), 3));
            } else {
                bits[at] = static_cast<char>(bits[at] | *value << shiftOf(x, bitsPerPixel));
            }
        }
    }
    const size_t start = fileHeaderSize + info.size();
    return "BM" + littleEndianBytes(start + bits.size(), 4) + littleEndianBytes(0, 4) + littleEndianBytes(start, 4) +
           info + bits;
}

platform::Image IconBitmap::image() const {
    std::vector<Color> colors;
    for (const uint32_t value : values) colors.push_back(table.empty() ? value : table[value]);
    return platform::Image::fromPixels(extent, colors);
}

std::vector<Color> IconBitmap::colorBar() const {
    if (bitsPerPixel < 8) return table;
    std::vector<Color> bar;
    const auto offer = [&bar](Color color) {
        // A colour is offered once, and the bar ends at 256. With a table, the colours in use come
        // first, so they are not the ones left out.
        if (bar.size() < fullTable && std::find(bar.begin(), bar.end(), color) == bar.end()) bar.push_back(color);
    };
    if (!table.empty()) {
        for (const uint32_t index : values) offer(table[index]);
    }
    for (int red = 0; red <= UINT8_MAX; red += cubeStep) {
        for (int green = 0; green <= UINT8_MAX; green += cubeStep) {
            for (int blue = 0; blue <= UINT8_MAX; blue += cubeStep) offer(platform::rgb(red, green, blue));
        }
    }
    for (const uint8_t grey : greys) offer(platform::rgb(grey, grey, grey));
    return bar;
}

Color IconBitmap::pixel(platform::Point at) const {
    const uint32_t value = values.at(at.y * extent.width + at.x);
    return table.empty() ? value : table[value];
}

void IconBitmap::setPixel(platform::Point at, Color color) {
    values.at(at.y * extent.width + at.x) = table.empty() ? color : indexFor(color);
}

bool IconBitmap::usedP(uint32_t index) const {
    return std::find(values.begin(), values.end(), index) != values.end();
}

uint32_t IconBitmap::indexFor(Color color) {
    const auto found = std::find(table.begin(), table.end(), color);
    if (found != table.end()) return found - table.begin();
    // An entry is free when it is black and no pixel refers to it; in a new icon the first such is
    // entry 0. With 1 bit the table stays as it is.
    for (uint32_t index = 0; bitsPerPixel > 1 && index < table.size(); ++index) {
        if (table[index] != platform::color::black || usedP(index)) continue;
        table[index] = color;
        return index;
    }
    return table.size() - 1;
}

}  // namespace vireo
