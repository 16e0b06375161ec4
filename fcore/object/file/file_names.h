#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/path.h"

namespace vireo {

/// The name under which a file is written until it replaces `target`.
platform::Path makeTemporaryFileName(const platform::Path& target);

/// The first folder of the search path (folders between ';') that holds a file with the same file name.
std::optional<platform::Path> findNewFormPath(const platform::Path& name, std::string_view searchPath);
/// The file itself when it exists, else the one that findNewFormPath finds.
std::optional<platform::Path> checkFileExistance(const platform::Path& name, std::string_view searchPath);

[[nodiscard]] bool copyfile(const platform::Path& from, const platform::Path& to);

// These work on stored names: code-page text with '\' or '/' between folders.

/// What follows the last separator.
std::string takePathOutOfFileName(std::string_view name);
/// What stands before the last separator; nothing when there is none.
std::optional<std::string> takeNameOutFileName(std::string_view name);
std::string appendPath(std::string_view directory, std::string_view name);
/// The name with another extension, given with or without its '.'.
std::string forceFileType(std::string_view name, std::string_view extension);

struct FileNameParts {
    std::string drive;   ///< "C:", or empty
    std::string folder;  ///< with its last separator
    std::string name;
    std::string extension;  ///< with its '.'
};
FileNameParts getFileNameParts(std::string_view name);

}  // namespace vireo
