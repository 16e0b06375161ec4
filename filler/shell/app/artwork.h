#pragma once

#include "platform/gui/image.h"

namespace vireo {

/// The program's icon: a vireo on a filled-in sheet.
platform::Image mainIcon(platform::Size size);

/// The picture that is shown while the program starts.
platform::Image initialLogo();

}  // namespace vireo
