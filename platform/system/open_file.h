#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "platform/system/descriptor.h"
#include "platform/system/path.h"

namespace platform {

enum class FileFailure { none, notFound, denied, exists, otherDevice, tooManyOpen, other };

/// A regular file, read and written in place. What it denies to others, and its locks, are advisory: they bind other
/// OpenFiles, in this program and in others.
class OpenFile {
public:
    struct Mode {
        bool read = false;
        bool write = false;
        bool create = false;  ///< Makes the file, or empties it once the sharing has been granted.
        bool denyRead = false;
        bool denyWrite = false;
    };
    enum class Origin { start, current, end };

    static std::variant<OpenFile, FileFailure> open(const Path& path, Mode mode);

    /// The count is short only at the end of the file.
    std::optional<size_t> read(std::span<char> buffer);
    /// The count is short when the disk takes no more.
    std::optional<size_t> write(std::string_view bytes);
    std::optional<int64_t> seek(int64_t offset, Origin origin);
    int64_t size() const;

    /// Fails at once when another holds a part of the range.
    bool lock(uint32_t offset, uint32_t length);
    bool unlock(uint32_t offset, uint32_t length);

private:
    OpenFile(Descriptor file, Mode mode) : file(std::move(file)), mode(mode) {}
    bool claimSharing();

    Descriptor file;
    Mode mode;
};

// Changes to a folder's entries that say why they failed.

FileFailure makeFolder(const Path& path);
FileFailure removeFolder(const Path& path);
/// Refuses a read-only file.
FileFailure deleteFile(const Path& path);
/// Never replaces a file.
FileFailure renameFile(const Path& from, const Path& to);
FileFailure setReadOnly(const Path& path, bool readOnly);

}  // namespace platform
