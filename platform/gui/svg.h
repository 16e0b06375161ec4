#pragma once

#include <string>

#include "platform/gui/canvas.h"

namespace platform {

/// An SVG document of the picture's size, on white and with the letters as outlines.
std::string toSvg(const Picture& picture);

}  // namespace platform
