#pragma once

#include <optional>

#include "platform/mail/status.h"

namespace platform::mail {

/// Loads and initialises the library that carries mail, unless that has been done. Nothing when it is not installed.
std::optional<Status> start();
/// No session may be left.
void stop();

}  // namespace platform::mail
