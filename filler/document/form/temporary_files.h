#pragma once

#include <string_view>
#include <utility>

#include "platform/system/path.h"

namespace vireo {

/// The next free name "tmp<number>.<extension>" in the program's private folder; empty when there is none. The file is
/// not made.
platform::Path GETATEMPORARYFILENAME(std::string_view extension);

/// Deletes the file if it exists.
void DELETETEMPORARYFILENAME(const platform::Path& name);

/// A temporary name, or none. The file goes with the object.
class TemporaryFile {
public:
    TemporaryFile() = default;
    explicit TemporaryFile(std::string_view extension) : name(GETATEMPORARYFILENAME(extension)) {}
    TemporaryFile(TemporaryFile&& other) noexcept : name(std::exchange(other.name, {})) {}
    TemporaryFile& operator=(TemporaryFile other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~TemporaryFile() { DELETETEMPORARYFILENAME(name); }

    explicit operator bool() const { return !name.empty(); }
    const platform::Path& path() const { return name; }

private:
    platform::Path name;
};

}  // namespace vireo
