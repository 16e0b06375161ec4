#pragma once

// What a start of the filler that shows no frame tells the user: on its error output, which a terminal shows, and in a
// window, which a user who started it from the desktop sees.

#include <string>
#include <string_view>

namespace platform {
class SingleInstance;
}

namespace vireo {

/// On the error output, and in a message box that waits for OK wherever the user can see one.
void tellWhyNotStarted(std::string_view text);

/// Hands the file over to the running filler. While its answer takes longer than a moment, a window says that this
/// start waits for it, with a button that stops waiting; the window goes when the answer comes. False when the file was
/// not taken, once the user has been told.
bool handOverToRunningFiller(platform::SingleInstance& running, const std::string& file);

}  // namespace vireo
