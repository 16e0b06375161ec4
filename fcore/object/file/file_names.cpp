#include "fcore/object/file/file_names.h"

#include "platform/system/files.h"

namespace vireo {
namespace {

constexpr std::string_view separators = "\\/";

}  // namespace

platform::Path makeTemporaryFileName(const platform::Path& target) {
    return target.folder() / "_TEMP_.VFT";
}

std::optional<platform::Path> findNewFormPath(const platform::Path& name, std::string_view searchPath) {
    const FileNameParts parts = getFileNameParts(name.native());
    return platform::findInFolders(platform::Path(parts.name + parts.extension), platform::splitSearchPath(searchPath));
}

std::optional<platform::Path> checkFileExistance(const platform::Path& name, std::string_view searchPath) {
    if (auto found = platform::findExisting(name)) return found;
    return findNewFormPath(name, searchPath);
}

bool copyfile(const platform::Path& from, const platform::Path& to) {
    const auto contents = platform::readFile(platform::matchCase(from));
    return contents && platform::writeFile(to, *contents);
}

std::string takePathOutOfFileName(std::string_view name) {
    return std::string(name.substr(name.find_last_of(separators) + 1));
}

std::optional<std::string> takeNameOutFileName(std::string_view name) {
    const size_t separator = name.find_last_of(separators);
    if (separator == std::string_view::npos) return std::nullopt;
    return std::string(name.substr(0, separator));
}

std::string appendPath(std::string_view directory, std::string_view name) {
    const bool separated = directory.ends_with('/') || directory.ends_with('\\');
    return std::string(directory).append(separated ? "" : "/").append(name);
}

std::string forceFileType(std::string_view name, std::string_view extension) {
    name.remove_suffix(getFileNameParts(name).extension.size());
    return std::string(name).append(extension.starts_with('.') ? "" : ".").append(extension);
}

FileNameParts getFileNameParts(std::string_view name) {
    const auto take = [&name](size_t count) {
        std::string part(name.substr(0, count));
        name.remove_prefix(part.size());
        return part;
    };
    FileNameParts parts;
    parts.drive = take(name.find(':') == 1 ? 2 : 0);
    parts.folder = take(name.find_last_of(separators) + 1);
    parts.name = take(name.rfind('.'));
    parts.extension = name;
    return parts;
}

}  // namespace vireo
