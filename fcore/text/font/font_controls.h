#pragma once

// The parts of a dialog in which a font is picked.

#include "platform/gui/geometry.h"

namespace platform {
class Canvas;
class Control;
class Dialog;
struct FontSpec;
}  // namespace platform

namespace vireo {

constexpr int fontNameControl = 101;
constexpr int fontSizeControl = 102;

/// Adds every installed face to a list, marked as scalable. An item's data is the face's index.
void setupFontNameComboBox(platform::Control& list);
void setupFontSizeComboBox(platform::Control& list);
/// Fills the dialog's two lists.
void initializeWidthSizeFont(platform::Dialog& dialog);

/// Draws a sample of a font, whose height is in thousandths of an inch, in the middle of an area of pixels.
void paintFontWindowInternal(platform::Canvas& canvas, platform::Rect area, const platform::FontSpec& font);

}  // namespace vireo
