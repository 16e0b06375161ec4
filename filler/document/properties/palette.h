#pragma once

#include <span>

#include "platform/gui/geometry.h"

namespace vireo {

/// The position that stands for no pen, no fill or no text colour.
constexpr int noColorIndex = -2;

/// The 240 colours of the info box, in rows of 16. White is the first and black the last.
std::span<const platform::Color> colorPalette();

/// 0 for a colour that the palette lacks.
int FINDINCOLORPALETTE(platform::Color color);
/// Black for a position that the palette lacks.
platform::Color GETCOLORFROMPALETTE(int index);

}  // namespace vireo
