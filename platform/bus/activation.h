#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace platform::bus {

/// The file that tells the bus how to start the program behind a name, among this user's own.
Path activationFile(std::string_view name);
/// Writes that file. `more` is appended as it is, for sections that the bus does not read.
bool writeActivationFile(std::string_view name, const std::vector<std::string>& commandLine,
                         std::string_view more = {});

}  // namespace platform::bus
