/*
 * Takes paths apart and joins them as plain strings, and converts between the system's bytes and
 * the stored code-page form. Stem and changed extension both build on `extension`, so they agree
 * on where a name ends.
 */
#include "platform/system/path.h"

#include <algorithm>

#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace platform {

Path Path::fromStored(std::string_view text) {
    std::string native = unpackUtf8(text.substr(0, text.find('\0')));
    std::replace(native.begin(), native.end(), '\\', '/');
    return Path(std::move(native));
}

std::string Path::stored() const {
    return packUtf8(bytes);
}

std::string Path::text() const {
    return fromUtf8(bytes);
}

bool Path::isBareName() const {
    return !empty() && bytes != "." && bytes != ".." && bytes.find_first_of("/\\") == std::string::npos;
}

Path Path::folder() const {
    const size_t separator = bytes.rfind('/');
    if (separator == std::string::npos) return {};
    // Keeping at least one character preserves the root: "/etc" gives "/", while "a/b" gives "a".
    return Path(bytes.substr(0, std::max<size_t>(separator, 1)));
}

Path Path::fileName() const {
    // Without a separator, npos + 1 wraps to 0 and the whole name is kept.
    return Path(bytes.substr(bytes.rfind('/') + 1));
}

Path Path::stem() const {
    return fileName().withExtension("");
}

std::string Path::extension() const {
    // Searching for '/' as well keeps a folder's dot out: "a.d/file" has no extension.
    const size_t last = bytes.find_last_of("./");
    return last != std::string::npos && bytes[last] == '.' ? bytes.substr(last) : std::string();
}

bool Path::hasExtension(std::string_view wanted) const {
    return equalsIgnoringCase(extension(), wanted);
}

Path Path::withExtension(std::string_view replacement) const {
    return Path(bytes.substr(0, bytes.size() - extension().size()).append(replacement));
}

Path Path::operator/(const Path& name) const {
    // An empty left side must not add a '/', which would turn a relative name into an absolute
    // one.
    if (empty() || name.isAbsolute()) return name;
    return Path(bytes + (bytes.ends_with('/') ? "" : "/") + name.bytes);
}

std::vector<Path> splitSearchPath(std::string_view stored) {
    std::vector<Path> folders;
    while (!stored.empty()) {
        const std::string_view entry = takeUntil(stored, ';');
        if (!entry.empty()) folders.push_back(Path::fromStored(entry));
    }
    return folders;
}

}  // namespace platform
