#pragma once

// Drawing on a canvas in its own coordinates. What takes document coordinates belongs to SimpleWindow.

#include <cstdint>
#include <string_view>

#include "platform/gui/canvas.h"

namespace vireo {

enum class CornerType { topLeft, topRight, bottomLeft, bottomRight };

/// A corner's style is 0 for square, or 1 to 5 for a radius of that many tenths of an inch.
uint16_t makeCorners(int topLeft, int topRight, int bottomLeft, int bottomRight);
int cornerType(CornerType corner, uint16_t corners);
bool cornersIdenticalP(uint16_t corners);

namespace border {
constexpr uint8_t left = 8;
constexpr uint8_t top = 4;
constexpr uint8_t right = 2;
constexpr uint8_t bottom = 1;
constexpr uint8_t all = left | top | right | bottom;
}  // namespace border

uint8_t makeBorders(bool left, bool top, bool right, bool bottom);

constexpr int32_t absv(int32_t value) {
    return value < 0 ? -value : value;
}

/// Both give the pen that was selected before, for endPen.
platform::Pen selectPen(platform::Canvas& canvas, platform::PenStyle style, int width, platform::Color color);
platform::Pen selectNULLPen(platform::Canvas& canvas);
void endPen(platform::Canvas& canvas, const platform::Pen& previous);

// A second, identical call of these restores what was there.
void drawXORRectangle(platform::Canvas& canvas, platform::Rect box, const platform::Brush& brush);
void drawXORCircle(platform::Canvas& canvas, platform::Point centre, int radius);
void drawXORLine(platform::Canvas& canvas, platform::Point from, platform::Point to);

/// Copies a bitmap pixel for pixel. A width or height of 0 is the bitmap's own, and a negative one that much less.
/// Draws nothing on a printer.
void drawBitmap(platform::Canvas& canvas, const platform::Image& bitmap, int x, int y, int width = 0, int height = 0);

/// A sunken frame.
void draw3dRectangle(platform::Canvas& canvas, platform::Rect box);

/// The face of a push button, in pixels, with a bitmap (which may be null) at `bitmapOffset` and a centred text.
void draw3dBitmap(platform::Canvas& canvas, const platform::Image& bitmap, std::string_view text, platform::Rect box,
                  platform::Point bitmapOffset, bool pressed, bool focus);

struct ListBoxItem {
    int index = 0;
    platform::Rect bounds;
    bool selected = false;
    bool focused = false;
    bool selectionChanged = false;
};

/// The height of an item in the canvas's font.
int setupListBoxItemWithBitmap(const platform::Canvas& canvas);
/// Draws a bitmap (which may be null), a text beside it and a second text in a column of its own.
void drawListBoxItemWithBitmap(platform::Canvas& canvas, const ListBoxItem& item, std::string_view text,
                               const platform::Image& bitmap, std::string_view secondText, bool erase);

}  // namespace vireo
