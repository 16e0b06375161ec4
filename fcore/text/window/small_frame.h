#pragma once

// A slim frame for palettes that draw their own.

#include "platform/gui/geometry.h"

namespace platform {
class Canvas;
struct Menu;
}  // namespace platform

namespace vireo {

namespace systemCommand {
constexpr int move = 0xF010;
constexpr int close = 0xF060;
}  // namespace systemCommand

/// The inside of a window with this outside.
platform::Rect calcWindowNC(platform::Rect outside, bool thickFrame);
/// Paints frame, caption bar and close button on a canvas in pixels that covers the whole window.
void drawWindowNC(platform::Canvas& canvas, bool thickFrame);
/// Leaves the menu with "Move" and "Close" only.
void setupSimpleSystemMenu(platform::Menu& menu);

}  // namespace vireo
