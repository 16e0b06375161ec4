#include "filler/document/properties/palette.h"

#include <algorithm>
#include <array>

#include "filler/document/graphics/graphic.h"

namespace vireo {
namespace {

using platform::rgb;

constexpr int rows = 15;
constexpr int pureRow = 7;

/// Each has a column, which runs from a pale tint through the colour itself to a deep shade.
constexpr std::array hues{rgb(255, 0, 0), rgb(255, 96, 0),  rgb(255, 176, 0), rgb(255, 255, 0), rgb(160, 255, 0),
                          rgb(0, 255, 0), rgb(0, 255, 160), rgb(0, 255, 255), rgb(0, 176, 255), rgb(0, 96, 255),
                          rgb(0, 0, 255), rgb(144, 0, 255), rgb(255, 0, 255), rgb(255, 0, 128)};

/// The columns at either side.
constexpr std::array<uint8_t, rows> lightGreys{255, 248, 240, 232, 224, 216, 208, 200,
                                               192, 184, 176, 168, 160, 148, 136};
constexpr std::array<uint8_t, rows> darkGreys{128, 120, 112, 104, 96, 88, 80, 72, 64, 56, 48, 40, 32, 16, 0};

constexpr Color shadeOf(Color hue, int row) {
    constexpr int steps = pureRow + 1;
    const int added = row < pureRow ? UINT8_MAX * (pureRow - row) : 0;
    const int kept = row < pureRow ? row + 1 : steps - (row - pureRow);
    const auto mix = [&](int value) { return static_cast<uint8_t>((value * kept + added + steps / 2) / steps); };
    return rgb(mix(platform::redOf(hue)), mix(platform::greenOf(hue)), mix(platform::blueOf(hue)));
}

constexpr auto SETUPLOCALPALETTE() {
    std::array<Color, rows*(hues.size() + 2)> colors{};
    size_t next = 0;
    for (int row = 0; row < rows; ++row) {
        colors[next++] = rgb(lightGreys[row], lightGreys[row], lightGreys[row]);
        for (const Color hue : hues) colors[next++] = shadeOf(hue, row);
        colors[next++] = rgb(darkGreys[row], darkGreys[row], darkGreys[row]);
    }
    return colors;
}

constexpr auto _HPAL = SETUPLOCALPALETTE();

}  // namespace

std::span<const Color> colorPalette() {
    return _HPAL;
}

int FINDINCOLORPALETTE(Color color) {
    if (color == noColor) return noColorIndex;
    const auto* found = std::find(_HPAL.begin(), _HPAL.end(), color);
    return found == _HPAL.end() ? 0 : static_cast<int>(found - _HPAL.begin());
}

Color GETCOLORFROMPALETTE(int index) {
    if (index == noColorIndex) return noColor;
    return index >= 0 && index < std::ssize(_HPAL) ? _HPAL[index] : platform::color::black;
}

}  // namespace vireo
