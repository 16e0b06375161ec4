#pragma once

#include <string_view>

#include <sys/types.h>

#include "platform/system/descriptor.h"
#include "platform/system/path.h"

namespace platform {

/// Replaces a file so that, whatever fails and whenever, it holds either all of the old bytes or all of the new.
///
/// The new bytes go to a temporary file beside the target, which is locked while in use. A leftover of that name is
/// removed; if another save holds it, the name gets a suffix. A target that is a link is followed.
class SafeSave {
public:
    /// Creates the temporary file. That fails when the folder or an existing target cannot be written.
    SafeSave(const Path& target, std::string_view temporaryName);
    /// Removes the temporary file unless it has become the target.
    ~SafeSave();

    bool isOpen() const { return static_cast<bool>(file); }
    /// Writes, syncs and renames. The target keeps its permissions. False leaves it untouched.
    [[nodiscard]] bool commit(std::string_view contents);

    /// The system calls that a commit depends on; tests put failing ones in their place.
    struct Calls {
        ssize_t (*write)(int, const void*, size_t);
        int (*sync)(int);
        int (*close)(int);
        int (*rename)(const char*, const char*);
    };
    static Calls calls;

private:
    bool create(const Path& name);
    bool writeAll(std::string_view contents);
    void discard();

    Path target;
    Path temporary;
    Descriptor file;
    /// A second descriptor of the file, which holds the lock from the checked close until the rename.
    Descriptor lock;
};

}  // namespace platform
