#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The name of a file or folder, in the system's own bytes. It keeps its case and has no length limit.
/// Nothing here touches the disk; see files.h.
class Path {
public:
    Path() = default;
    explicit Path(std::string native) : bytes(std::move(native)) {}

    /// A name as a form file, a setting or a script holds it: code-page text with '\' or '/' between folders.
    static Path fromStored(std::string_view text);
    /// The name for a form file, a setting or a script. fromStored gives the path back, whatever its characters.
    std::string stored() const;
    /// The name as code-page text for a message.
    std::string text() const;

    const std::string& native() const { return bytes; }
    const char* c_str() const { return bytes.c_str(); }
    bool empty() const { return bytes.empty(); }
    bool isAbsolute() const { return bytes.starts_with('/'); }
    /// True for a name that cannot leave the folder it is joined to: not empty, no separator, not "." or "..".
    bool isBareName() const;

    /// What stands before the last separator; empty when there is none.
    Path folder() const;
    /// What follows the last separator.
    Path fileName() const;
    /// The file name without its extension.
    Path stem() const;
    /// The end of the file name from its last '.', as in ".VFM"; empty when there is none.
    std::string extension() const;
    /// Compares without regard to case; `wanted` includes the '.'.
    bool hasExtension(std::string_view wanted) const;
    Path withExtension(std::string_view replacement) const;

    /// Joins with one separator. An absolute `name` replaces this path.
    Path operator/(const Path& name) const;
    Path operator/(std::string_view nativeName) const { return *this / Path(std::string(nativeName)); }

    auto operator<=>(const Path&) const = default;

private:
    std::string bytes;
};

/// The folders of a stored list such as "forms;/srv/forms", from left to right.
std::vector<Path> splitSearchPath(std::string_view stored);

}  // namespace platform
