#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/clock.h"
#include "platform/system/path.h"

namespace platform {

struct FileInfo {
    uint64_t size = 0;
    LocalTime modified;
    bool isFolder = false;
    bool isRegular = false;
};

// These take a name exactly as it is given.

std::optional<FileInfo> fileInfo(const Path& path);
bool exists(const Path& path);
bool isFolder(const Path& path);
bool isWritable(const Path& path);
/// Whether the path names a folder, or a regular file, of this user's own: itself, not what a link leads to.
bool isOwnFolder(const Path& path);
bool isOwnFile(const Path& path);

/// The whole of a regular file. Devices and pipes, which may never end, are refused.
std::optional<std::string> readFile(const Path& path);
/// Replaces the file as a SafeSave does: all or nothing.
[[nodiscard]] bool writeFile(const Path& path, std::string_view contents);
/// Adds to the end of a file, which is made for this user alone when it is not there. A link is not followed.
[[nodiscard]] bool appendToFile(const Path& path, std::string_view text);
bool removeFile(const Path& path);
/// Removes a file, or a folder with all in it; a link is removed itself, never followed. True when nothing is left.
/// It takes no memory, so a signal handler may call it.
bool removeWithAllInIt(const char* path);
inline bool removeWithAllInIt(const Path& path) {
    return removeWithAllInIt(path.c_str());
}
/// Lets the file's owner run it.
bool makeExecutable(const Path& path);

/// Makes the folder and any missing above it, for this user alone. True when it exists afterwards.
bool makeFolders(const Path& path);
/// Makes one folder for this user alone, or finds that it is there, is this user's own and is no link.
bool claimFolder(const Path& path);
/// The names in a folder, sorted.
std::vector<Path> listFolder(const Path& folder);
/// The bytes that this user may still write there.
std::optional<uint64_t> freeSpace(const Path& folder);

Path currentFolder();
/// Absolute, without "." and "..". Links stay.
Path absolute(const Path& path);
/// Absolute, with links followed as far as they lead.
Path resolved(const Path& path);
/// Whether two names lead to one file.
bool sameFile(const Path& a, const Path& b);

// Stored names may come from a system that ignores case. These try the exact name first, then another case.

/// The existing file or folder of that name.
std::optional<Path> findExisting(const Path& path);
/// The name with each part spelled as it is on the disk; parts that do not exist stay as given.
Path matchCase(const Path& path);
/// The first of the folders that holds a file called `name`.
std::optional<Path> findInFolders(const Path& name, const std::vector<Path>& folders);

}  // namespace platform
