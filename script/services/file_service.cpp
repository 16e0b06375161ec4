/*
 * Serves file, directory and attribute requests for a single drive. The exported functions resolve
 * their service, let locate turn a stored name into a platform path based on the service's current
 * directory, and translate the outcome into a fileResult code or a count. Open files are kept by
 * handle inside the service. A directory search is run at once by findFirst, which queues the
 * names, and findNext then takes them off one by one.
 */
#include "script/services/file_service.h"

#include <limits>

#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/strings.h"

namespace vss {
namespace {

using platform::FileFailure;
using platform::OpenFile;
using platform::Path;

// Drives count from 1 for A, so this is 3.
constexpr int16_t onlyDrive = 'C' - 'A' + 1;
/// The lower ones would be taken for the standard streams.
constexpr int16_t firstHandle = 5;

FileService& files(FileService* handle) {
    return resolveService(handle, VAS_FILE);
}

int16_t resultOf(FileFailure failure) {
    switch (failure) {
    case FileFailure::none: return fileResult::ok;
    case FileFailure::notFound: return fileResult::notFound;
    case FileFailure::denied: return fileResult::denied;
    case FileFailure::exists: return fileResult::exists;
    case FileFailure::otherDevice: return fileResult::otherDrive;
    case FileFailure::tooManyOpen: return fileResult::tooManyOpen;
    default: return fileResult::failed;
    }
}

int16_t resultOf(bool succeeded) {
    return succeeded ? fileResult::ok : fileResult::failed;
}

// A missing count, or one above 2147483647, becomes the failure code instead of wrapping to a
// wrong number.
template <class Count>
int32_t countOrFailure(std::optional<Count> count) {
    return count && std::in_range<int32_t>(*count) ? static_cast<int32_t>(*count) : fileResult::failed;
}

// Runs the operation on the located path. A name that cannot be located gives denied without
// running it; otherwise the operation's FileFailure or bool selects the matching resultOf.
template <class Operation>
int16_t onPath(FileService* service, const char* name, Operation operation) {
    const std::optional<Path> path = files(service).locate(name);
    return path ? resultOf(operation(*path)) : fileResult::denied;
}

std::optional<platform::FileInfo> infoOf(FileService* service, const char* name) {
    const std::optional<Path> path = files(service).locate(name);
    return path ? platform::fileInfo(*path) : std::nullopt;
}

// Create overrides the access bits with reading and writing, and when it comes without sharing
// bits, others are denied both.
OpenFile::Mode modeOf(uint8_t flags) {
    const bool create = flags & openFlag::create;
    const int access = create ? openFlag::readWrite : flags & openFlag::accessMask;
    const int sharing = flags & openFlag::sharingMask;
    const bool denyAll = sharing == openFlag::denyAll || (create && sharing == 0);
    return {access != openFlag::write, access != openFlag::read, create, denyAll || sharing == openFlag::denyRead,
            denyAll || sharing == openFlag::denyWrite};
}

// A folder is never reported as read-only, and a leading dot makes a name hidden: a folder
// ".cache" has the directory and hidden bits.
uint16_t attributesOf(const Path& path) {
    const bool isFolder = platform::isFolder(path);
    return (isFolder ? fileAttribute::directory : 0) |
           (isFolder || platform::isWritable(path) ? 0 : fileAttribute::readOnly) |
           (path.fileName().native().starts_with('.') ? fileAttribute::hidden : 0);
}

/// A name without an extension counts as having an empty one, so that *.* finds it.
bool matchesPattern(const std::string& name, const std::string& pattern) {
    // Only the name is put in capitals here, so the pattern must arrive in capitals, as findFirst
    // passes it.
    const std::string upper = platform::toUpper(name);
    return platform::matchesWildcards(upper, pattern) ||
           (name.find('.') == std::string::npos && platform::matchesWildcards(upper + '.', pattern));
}

// The buffer must hold directoryBufferSize bytes. A name of that length or more is refused, since
// the terminating zero needs a place, and the buffer is then left alone.
bool copyName(const std::string& name, char* buffer) {
    if (name.size() >= directoryBufferSize) return false;
    buffer[name.copy(buffer, name.size())] = '\0';
    return true;
}

}  // namespace

FileService::FileService() : VasService(VAS_FILE), currentDirectory(platform::currentFolder()) {}

// Gives no value when matchCase finds no path, which the callers report mostly as denied. An empty
// name gives an empty path, not the current directory.
std::optional<Path> FileService::locate(std::string_view name) const {
    if (name.empty()) return Path();
    // Only the drive is cut off, so "C:SUB" is taken relative to the current directory.
    if (platform::equalsIgnoringCase(name.substr(0, 2), "C:")) name.remove_prefix(2);
    return platform::matchCase(platform::absolute(currentDirectory / Path::fromStored(name)));
}

int16_t FileService::open(std::string_view name, uint8_t flags) {
    const std::optional<Path> path = locate(name);
    if (!path) return fileResult::denied;
    auto opened = OpenFile::open(*path, modeOf(flags));
    if (const auto* failure = std::get_if<FileFailure>(&opened)) return resultOf(*failure);

    // Takes the lowest free number, so a handle can come back for another file once it has been
    // closed.
    int16_t handle = firstHandle;
    while (files.contains(handle)) ++handle;
    files.emplace(handle, std::get<OpenFile>(std::move(opened)));
    return handle;
}

// Gives a pointer to the service's own entry, or null for a handle that is not open; callers must
// test it.
OpenFile* FileService::file(int16_t handle) {
    const auto found = files.find(handle);
    return found == files.end() ? nullptr : &found->second;
}

bool FileService::changeDirectory(std::string_view name) {
    const std::optional<Path> path = locate(name);
    if (!path || !platform::isFolder(*path)) return false;
    // A path with an empty file name, as a trailing separator leaves, is stored as its folder
    // alone.
    currentDirectory = path->fileName().empty() && !path->folder().empty() ? path->folder() : *path;
    return true;
}

int16_t FileService::findFirst(std::string_view pattern, uint16_t mask) {
    // Cleared before any check, so after a failed search findNext has no names left over from an
    // earlier one.
    matches.clear();
    // Without a separator the search gives npos, and npos + 1 is 0, which selects the current
    // directory. "C:*.TXT" gives 2, so the folder is "C:" and the pattern "*.TXT".
    const size_t nameStart = pattern.find_last_of("\\/:") + 1;
    const std::optional<Path> folder = locate(nameStart == 0 ? "." : pattern.substr(0, nameStart));
    if (!folder) return fileResult::denied;
    if (pattern.empty() || !platform::isFolder(*folder)) return fileResult::badName;

    // A pattern that ends in a separator or colon asks for everything in that folder.
    const std::string wanted = nameStart == pattern.size() ? "*.*" : platform::toUpper(pattern.substr(nameStart));
    for (const Path& entry : platform::listFolder(*folder)) {
        const uint16_t special = attributesOf(*folder / entry) & (fileAttribute::hidden | fileAttribute::directory);
        // The mask adds to the ordinary files: a hidden entry or a folder is listed only if the
        // mask has each of those bits that it carries. The read-only bit plays no part.
        if (!(special & ~mask) && matchesPattern(entry.stored(), wanted)) matches.push_back(entry.stored());
    }
    return fileResult::ok;
}

const char* FileService::findNext() {
    if (matches.empty()) return nullptr;
    // The name moves into lastMatch because the caller gets a bare pointer to it, which holds only
    // until the next match is taken.
    lastMatch = std::move(matches.front());
    matches.pop_front();
    return lastMatch.c_str();
}

FileService& fileService() {
    return files(nullptr);
}

VasService* createFileService(VasService*) {
    return new FileService;
}

int16_t _VASFMOPEN(FileService* service, const char* name, uint8_t flags) {
    return files(service).open(name, flags);
}

// Tries the name as given first and then, unless it is absolute, each folder of the search list in
// order. The first file that opens wins. fullName must have room for directoryBufferSize bytes; it
// and fullLength are set only on success.
int16_t _VASFMPATHOPEN(FileService* service, const char* name, uint8_t flags, const char* searchList, char* fullName,
                       uint16_t* fullLength) {
    if (flags & openFlag::create) return fileResult::failed;
    const Path given = Path::fromStored(name);
    std::vector<Path> candidates{given};
    if (searchList && !given.isAbsolute()) {
        for (const Path& folder : platform::splitSearchPath(searchList)) candidates.push_back(folder / given);
    }
    for (const Path& candidate : candidates) {
        const std::string stored = candidate.stored();
        // Longer candidates are passed over so that the name of an opened file is sure to fit
        // fullName.
        if (stored.size() >= directoryBufferSize) continue;
        const int16_t handle = files(service).open(stored, flags);
        // A refusal ends the search only for the name as given; in a folder of the list it just
        // leads on to the next one. Other failures end up as the general failed code.
        if (handle == fileResult::denied && candidate == given) return handle;
        if (handle < 0) continue;
        if (fullName) copyName(stored, fullName);
        if (fullLength) *fullLength = static_cast<uint16_t>(stored.size());
        return handle;
    }
    return fileResult::failed;
}

int16_t _VASFMCLOSE(FileService* service, int16_t handle) {
    return resultOf(files(service).close(handle));
}

// An unknown handle gives failed, as does a write whose count is missing.
int32_t _VASFMWRITE(FileService* service, int16_t handle, const void* bytes, uint32_t count) {
    OpenFile* file = files(service).file(handle);
    return file ? countOrFailure(file->write({static_cast<const char*>(bytes), count})) : fileResult::failed;
}

int32_t _VASFMREAD(FileService* service, int16_t handle, void* buffer, uint32_t count) {
    OpenFile* file = files(service).file(handle);
    return file ? countOrFailure(file->read({static_cast<char*>(buffer), count})) : fileResult::failed;
}

int32_t _VASFMSEEK(FileService* service, int16_t handle, int32_t offset, SeekOrigin origin) {
    OpenFile* file = files(service).file(handle);
    // The cast relies on SeekOrigin and OpenFile::Origin numbering their members alike.
    return file ? countOrFailure(file->seek(offset, static_cast<OpenFile::Origin>(origin))) : fileResult::failed;
}

int16_t _VASFMCHDIR(FileService* service, const char* path) {
    return resultOf(files(service).changeDirectory(path));
}

// Changes nothing, as there is only one drive to select; any other number fails.
int16_t _VASFMCHDRIVE(FileService*, int16_t drive) {
    return resultOf(drive == onlyDrive);
}

int16_t _VASFMDATETIME(FileService* service, FileDate* date, const char* name) {
    const std::optional<platform::FileInfo> info = infoOf(service, name);
    if (!info) return fileResult::notFound;
    if (!info->isRegular) return fileResult::denied;
    const platform::LocalTime& time = info->modified;
    *date = {int16_t(time.year), int16_t(time.month),  int16_t(time.day),
             int16_t(time.hour), int16_t(time.minute), int16_t(time.second)};
    return fileResult::ok;
}

int32_t _VASFMFILESIZE(FileService* service, const char* name) {
    const std::optional<platform::FileInfo> info = infoOf(service, name);
    return info ? countOrFailure(std::optional(info->size)) : fileResult::failed;
}

int16_t _VASFMCURDIR(FileService* service, int16_t drive, char* buffer) {
    // Drive 0 and drive 3 mean the same directory. The drive is tested first, so a refused one
    // leaves the buffer untouched.
    return resultOf((drive == 0 || drive == onlyDrive) && copyName(files(service).directory().stored(), buffer));
}

int16_t _VASFMMKDIR(FileService* service, const char* path) {
    return onPath(service, path, platform::makeFolder);
}

int16_t _VASFMRMDIR(FileService* service, const char* path) {
    return onPath(service, path, platform::removeFolder);
}

int16_t _VASFMKILL(FileService* service, const char* name) {
    return onPath(service, name, platform::deleteFile);
}

// The new name is located first, so an unusable one gives denied before the old name is looked at.
// Renaming "a.txt" to "A.TXT" can lead locate back to "a.txt"; the new spelling is then taken from
// newName itself.
int16_t _VASFMRENAME(FileService* service, const char* oldName, const char* newName) {
    const std::optional<Path> target = files(service).locate(newName);
    if (!target) return fileResult::denied;
    return onPath(service, oldName, [&](const Path& source) {
        // A new name that differs only in case has led to the file itself.
        return platform::renameFile(
            source, *target == source ? source.folder() / Path::fromStored(newName).fileName() : *target);
    });
}

int16_t _VASFMGETATTR(FileService* service, const char* name, uint16_t* attributes) {
    const std::optional<Path> path = files(service).locate(name);
    if (!path || !platform::exists(*path)) return fileResult::failed;
    *attributes = attributesOf(*path);
    return fileResult::ok;
}

int16_t _VASFMSETATTR(FileService* service, const char* name, uint16_t attributes) {
    // Only the read-only bit has an effect. A request with the directory or volume bit is denied,
    // and for a folder the call succeeds without changing anything.
    const int16_t result = onPath(service, name, [&](const Path& path) {
        if (attributes & (fileAttribute::directory | fileAttribute::volume)) return FileFailure::denied;
        return platform::isFolder(path) ? FileFailure::none
                                        : platform::setReadOnly(path, attributes & fileAttribute::readOnly);
    });
    // A missing file is reported as badName here, unlike in the other calls that use onPath.
    return result == fileResult::notFound ? fileResult::badName : result;
}

int16_t _VASFMDIRFIRST(FileService* service, const char* pattern, uint16_t mask, const char** found) {
    *found = nullptr;
    const int16_t result = files(service).findFirst(pattern, mask);
    // The first match is fetched the same way as later ones, so a search that ran but matched
    // nothing gives notFound.
    return result == fileResult::ok ? _VASFMDIRNEXT(service, found) : result;
}

int16_t _VASFMDIRNEXT(FileService* service, const char** found) {
    *found = files(service).findNext();
    return *found ? fileResult::ok : fileResult::notFound;
}

// Gives -1 at the end and 0 before it. A handle that is not open counts as at the end, so a
// reading loop stops. Seeking by 0 from the current place only asks for the position.
int16_t _VASFMENDOFFILE(FileService* service, int16_t handle) {
    OpenFile* file = files(service).file(handle);
    return !file || file->seek(0, OpenFile::Origin::current) >= file->size() ? -1 : 0;
}

int16_t _VASFMFILELOCK(FileService* service, LockMode mode, int16_t handle, uint32_t offset, uint32_t length) {
    OpenFile* file = files(service).file(handle);
    // An unknown handle fails before either call is made, and each mode other than lock unlocks.
    return resultOf(file && (mode == LockMode::lock ? file->lock(offset, length) : file->unlock(offset, length)));
}

}  // namespace vss
