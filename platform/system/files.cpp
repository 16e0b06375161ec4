/*
 * Wraps system calls and std::filesystem for use with Path, and reports their failures through
 * return values. Questions about a file mostly go through statusOf, which follows links, while the
 * ownership checks look at the name itself. Lookups that forgive a different case build on
 * matchCase, which climbs to a part that exists and respells the rest on the way back. Recursive
 * removal works on descriptors and names relative to them, apart from the Path functions.
 */
#include "platform/system/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/code_page.h"
#include "platform/system/descriptor.h"
#include "platform/system/safe_save.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

/// No file of ours is longer: lengths in them are signed 32-bit numbers.
constexpr off_t longestFile = INT32_MAX;
// Bounds the loop in resolved, which links that lead in a circle would otherwise keep going.
constexpr int mostLinks = 40;
/// Deeper folders are left: each level takes a buffer on the stack.
constexpr int deepestRemoval = 16;
// One such buffer per level read makes 32 KiB for sixteen levels.
constexpr size_t folderReadSize = 2048;

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

/// Only system calls and the stack, for a signal handler. The folder is read from its start again after each pass,
/// since a listing that changes while it is read may skip names; a pass that removes nothing ends it.
bool removeAt(int parent, const char* name, int depth) {
    // Trying unlink first removes files and links without asking what they are. A name that is
    // already gone counts as removed.
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return true;
    // For a folder, Linux answers EISDIR and POSIX names EPERM; another error means that the name
    // cannot be removed.
    if (errno != EISDIR && errno != EPERM) return false;
    // If a link has taken the folder's place since, O_NOFOLLOW makes the open fail instead of
    // leading elsewhere.
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    // At the depth limit the loop is skipped, so a folder there goes only if it is empty.
    for (bool removedSome = depth < deepestRemoval; removedSome;) {
        removedSome = false;
        alignas(dirent64) char listing[folderReadSize];
        lseek(folder, 0, SEEK_SET);
        for (ssize_t size; (size = getdents64(folder, listing, sizeof listing)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(listing + at);
                // Records differ in length, so each one tells where the next begins.
                at += entry->d_reclen;
                // Only a removal counts as progress. An entry that cannot go therefore does not
                // keep the passes running for ever.
                if (!isDotOrDotDot(entry->d_name) && removeAt(folder, entry->d_name, depth + 1)) removedSome = true;
            }
        }
    }
    close(folder);
    // This fails while anything is left inside, so failures further down reach the caller here.
    return unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// Since stat follows links, a link whose target is missing gives nothing, and exists answers false
// for it.
std::optional<struct stat> statusOf(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

bool isOwn(const Path& path, mode_t type) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type && status.st_uid == geteuid();
}

Path orCurrent(const Path& folder) {
    return folder.empty() ? Path(".") : folder;
}

}  // namespace

std::optional<FileInfo> fileInfo(const Path& path) {
    const auto status = statusOf(path);
    if (!status) return std::nullopt;
    return FileInfo{static_cast<uint64_t>(status->st_size), toLocalTime(status->st_mtime), S_ISDIR(status->st_mode),
                    S_ISREG(status->st_mode)};
}

bool exists(const Path& path) {
    return statusOf(path).has_value();
}

bool isFolder(const Path& path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool isWritable(const Path& path) {
    // The superuser passes every access check, but a file that nobody may write is meant to stay as it is.
    const auto status = statusOf(path);
    return status && (status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && access(path.c_str(), W_OK) == 0;
}

bool isOwnFolder(const Path& path) {
    return isOwn(path, S_IFDIR);
}

bool isOwnFile(const Path& path) {
    return isOwn(path, S_IFREG);
}

std::optional<std::string> readFile(const Path& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait. The type is then checked
    // on the open descriptor, so the check and the reading concern the same file.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > longestFile) return std::nullopt;

    std::string contents(status.st_size, '\0');
    size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = read(file.get(), contents.data() + filled, contents.size() - filled);
        // The file has become shorter since its size was taken; the resize below drops the
        // unfilled rest. What is added beyond that size meanwhile is not read.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += count;
    }
    contents.resize(filled);
    return contents;
}

bool writeFile(const Path& path, std::string_view contents) {
    // For "notes.txt" the second name is ".notes.txt.new".
    return SafeSave(path, "." + path.fileName().native() + ".new").commit(contents);
}

bool appendToFile(const Path& path, std::string_view text) {
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The text goes out in a single write. A short write gives false, but the part that was
    // written stays in the file.
    return file && write(file.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

bool removeFile(const Path& path) {
    return unlink(path.c_str()) == 0;
}

bool removeWithAllInIt(const char* path) {
    return removeAt(AT_FDCWD, path, 0);
}

bool makeExecutable(const Path& path) {
    const auto status = statusOf(path);
    // chmod sets the whole mode, so the old permissions are carried over: 0644 becomes 0744.
    return status && chmod(path.c_str(), (status->st_mode & ACCESSPERMS) | S_IXUSR) == 0;
}

bool claimFolder(const Path& path) {
    struct stat status {};
    // The result is not needed: lstat then judges a new folder and an old one alike. An old one
    // keeps its permissions.
    mkdir(path.c_str(), S_IRWXU);
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

bool makeFolders(const Path& path) {
    if (path.empty() || isFolder(path)) return true;
    // Parents are made first, down from the nearest folder that exists. The last test accepts a
    // folder that another process made in between.
    return makeFolders(path.folder()) && (mkdir(path.c_str(), S_IRWXU) == 0 || isFolder(path));
}

std::vector<Path> listFolder(const Path& folder) {
    std::vector<Path> names;
    std::error_code error;
    // An error turns the iterator into the end, so a folder that cannot be read looks like an
    // empty one, and a listing that fails midway is cut short.
    for (fs::directory_iterator entry(orCurrent(folder).native(), error), end; entry != end; entry.increment(error)) {
        names.emplace_back(entry->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<uint64_t> freeSpace(const Path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(orCurrent(folder).native(), error);
    if (error) return std::nullopt;
    return space.available;
}

Path currentFolder() {
    std::error_code ignored;
    return Path(fs::current_path(ignored));
}

Path absolute(const Path& path) {
    // The normalizing works on the text alone: "a/link/../b" becomes "a/b", wherever the link
    // leads.
    return Path(fs::path((currentFolder() / path).native()).lexically_normal());
}

Path resolved(const Path& path) {
    fs::path name = (currentFolder() / path).native();
    std::error_code error;
    // A link to a file that is yet to be made counts too, and weakly_canonical would stop at it.
    for (int links = 0; links < mostLinks && fs::is_symlink(name, error); ++links) {
        // A relative target counts from the link's own folder, while an absolute one replaces the
        // name: in /a, "b/c" gives /a/b/c and "/x" gives /x.
        name = name.parent_path() / fs::read_symlink(name, error);
    }
    // Links in the folders above are followed here, as far as the path exists. If that fails, the
    // name reached so far is the answer.
    const fs::path canonical = fs::weakly_canonical(name, error);
    return Path(error ? name : canonical);
}

bool sameFile(const Path& a, const Path& b) {
    if (a.empty() || b.empty()) return false;
    const auto first = statusOf(matchCase(a));
    const auto second = statusOf(matchCase(b));
    // Device and inode together identify a file, so two hard links to it count as the same.
    if (first && second) return first->st_dev == second->st_dev && first->st_ino == second->st_ino;
    return resolved(a) == resolved(b);
}

Path matchCase(const Path& path) {
    if (path.empty() || exists(path)) return path;
    // If the disk has /data/song.TXT, then /Data/Song.txt is first respelled as /data here, and
    // the name is looked up in that folder.
    const Path folder = matchCase(path.folder());
    const Path name = path.fileName();
    if (!exists(folder / name)) {
        // The list is sorted, so among several names that differ only in case the first in that
        // order is taken.
        for (const Path& candidate : listFolder(folder)) {
            if (equalsIgnoringCase(candidate.stored(), name.stored())) return folder / candidate;
        }
    }
    return folder / name;
}

std::optional<Path> findExisting(const Path& path) {
    Path found = matchCase(path);
    // matchCase also returns names that do not exist, so its answer must be tested.
    if (!exists(found)) return std::nullopt;
    return found;
}

std::optional<Path> findInFolders(const Path& name, const std::vector<Path>& folders) {
    for (const Path& folder : folders) {
        // The order of the folders decides. A folder of that name does not count, and the search
        // goes on.
        if (auto found = findExisting(folder / name); found && !isFolder(*found)) return found;
    }
    return std::nullopt;
}

}  // namespace platform
