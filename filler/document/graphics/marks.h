#pragma once

// What the marks of check boxes and radio buttons have in common.

#include "fcore/text/drawing/simple_window.h"

namespace vireo {

enum class MarkPicture { CHECKUP, CHECKDOWN, RADIOUP, RADIODOWN };

/// Draws a three-dimensional mark with its corner at a document point. On the screen it ignores the zoom.
void drawMarkPicture(const SimpleWindow& window, Coord x, Coord y, MarkPicture picture);

/// Draws the red ring that shows which item has the keyboard, around the box of its mark.
void drawFocusRing(const SimpleWindow& window, const Region& mark, bool round);

}  // namespace vireo
