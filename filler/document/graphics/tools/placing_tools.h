#pragma once

// The tools that put something on the page with one click. Arming one again locks it.

#include <string_view>

#include "filler/document/host/tool.h"

namespace vireo {

void SETUPPLACEPOPUPNOTE();
/// Asks for the text of a note, and adds it unless the user cancels.
void PLACENOTEMOUSEDOWN(const MouseInput& mouse);

void SETUP_PLACEBITMAP();
/// Asks for a picture file, and adds its picture if it can be read.
void PLACEBITMAPMOUSEDOWN(const MouseInput& mouse);

/// Adds the picture that the bytes of a BMP file hold to the page that is shown. False when they hold none.
bool PASTEDIB(std::string_view bmpFile);

}  // namespace vireo
