#pragma once

// Secrets that only this user can read back. They are sealed with AES-256-GCM under a random key, which is made on
// first use and kept in a file of the settings folder that nobody else may read.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Printable text that opens only with the same `purpose`. Nothing when there is no key and none can be made.
std::optional<std::string> sealSecret(std::string_view secret, std::string_view purpose);

/// Whether the text claims to come from `sealSecret`.
bool isSealedSecret(std::string_view text);

/// Nothing when it was sealed by someone else or for another purpose, or has been changed.
std::optional<std::string> openSecret(std::string_view sealed, std::string_view purpose);

}  // namespace platform
