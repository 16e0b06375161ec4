#pragma once

#include <cstdint>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// In pixels, the right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    bool operator==(const Rect&) const = default;
};

enum class Orientation { horizontal, vertical };

/// Pixels are independent of the screen: at a pixel ratio of 2, one of them covers four dots.
constexpr int pixelsPerInch = 96;

/// 0x00BBGGRR, as form files and scripts hold colours.
using Color = uint32_t;

constexpr Color rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return Color{red} | Color{green} << 8 | Color{blue} << 16;
}
constexpr uint8_t redOf(Color color) {
    return static_cast<uint8_t>(color);
}
constexpr uint8_t greenOf(Color color) {
    return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t blueOf(Color color) {
    return static_cast<uint8_t>(color >> 16);
}

namespace color {
constexpr Color black = rgb(0, 0, 0);
constexpr Color darkGray = rgb(128, 128, 128);
constexpr Color lightGray = rgb(192, 192, 192);
constexpr Color white = rgb(255, 255, 255);
constexpr Color red = rgb(255, 0, 0);
constexpr Color green = rgb(0, 255, 0);
constexpr Color blue = rgb(0, 0, 255);
constexpr Color yellow = rgb(255, 255, 0);

// The look of the suite's own windows.
constexpr Color accent = rgb(31, 111, 120);
constexpr Color dialog = rgb(245, 246, 247);
constexpr Color border = rgb(196, 201, 206);
constexpr Color workspace = rgb(214, 219, 224);  ///< Behind pages and form windows.
}  // namespace color

}  // namespace platform
