#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vss {

/// The name with the extension added, unless it has one.
std::string withDefaultExtension(std::string_view name, std::string_view extension);

/// The bytes of a file, found by its name or along a search path, which may be null. Nothing when it cannot be opened;
/// a failed read raises VSI_STREAM_ERROR.
std::optional<std::string> readWholeFile(const std::string& name, const char* searchPath);

}  // namespace vss
