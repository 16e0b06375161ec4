#pragma once

#include <string_view>

#include "platform/gui/image.h"

namespace platform {

/// Reads the contents of a picture file with the reader for one format, such as "png", "jpeg" or "gif". The image is
/// opaque, on white, and shows on the screen at the size in inches that the file states.
/// Null for an unknown format, a damaged or huge picture, and one whose size or resolution is 0.
Image importPicture(std::string_view contents, std::string_view format);

}  // namespace platform
