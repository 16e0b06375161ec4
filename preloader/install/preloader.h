#pragma once

#include <string_view>

#include "platform/system/path.h"

namespace vireo::install {

/// Puts what the list file names into a temporary folder, runs the installer from there and cleans up after it, and
/// after earlier runs that were killed.
/// Failures are told on the standard error stream and, on a desktop, in a message box. Gives the exit status.
int runPreloader(const platform::Path& listFile, std::string_view ownCommandLine, bool onDesktop);

}  // namespace vireo::install
