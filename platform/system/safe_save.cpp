#include "platform/system/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/files.h"

namespace platform {
namespace {

constexpr int mostAttempts = 100;
constexpr mode_t newFileMode = 0666;

/// False only when someone else holds the lock; a file system without locks must not prevent saving.
bool tryLock(const Descriptor& file) {
    return flock(file.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool stillNames(const Path& name, const Descriptor& file) {
    struct stat named {};
    struct stat opened {};
    return lstat(name.c_str(), &named) == 0 && fstat(file.get(), &opened) == 0 && named.st_ino == opened.st_ino &&
           named.st_dev == opened.st_dev;
}

/// Removes a link of that name, or a file that no running save has locked.
void removeLeftover(const Path& name) {
    const Descriptor leftover(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const bool abandoned = leftover ? tryLock(leftover) && stillNames(name, leftover) : errno == ELOOP;
    if (abandoned) removeFile(name);
}

void copyPermissions(const Path& from, const Descriptor& to) {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) return;
    // Only the superuser may give a file away; anyone else can at most keep its group.
    for (const uid_t owner : {status.st_uid, static_cast<uid_t>(-1)}) {
        if (fchown(to.get(), owner, status.st_gid) == 0) break;
    }
    fchmod(to.get(), status.st_mode & ACCESSPERMS);
}

void syncFolder(const Path& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) fsync(opened.get());
}

}  // namespace

SafeSave::Calls SafeSave::calls = {::write, ::fsync, ::close, std::rename};

SafeSave::SafeSave(const Path& name, std::string_view temporaryName) : target(resolved(name)) {
    const auto existing = fileInfo(target);
    if (name.empty() || (existing && !(existing->isRegular && isWritable(target)))) return;

    for (int attempt = 0; attempt < mostAttempts && !isOpen(); ++attempt) {
        const std::string suffix = attempt ? "." + std::to_string(attempt) : "";
        const Path candidate = target.folder() / (std::string(temporaryName) + suffix);
        if (candidate != target && !create(candidate)) return;
    }
}

SafeSave::~SafeSave() {
    discard();
}

/// False when no other name in this folder would do either.
bool SafeSave::create(const Path& name) {
    removeLeftover(name);
    // Until it has the target's permissions, nobody else may open the file.
    const mode_t mode = exists(target) ? S_IRUSR | S_IWUSR : newFileMode;
    Descriptor created(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!created) return errno == EEXIST;
    // Another save may have taken the new file for a leftover before it was locked.
    if (!tryLock(created) || !stillNames(name, created)) return true;

    copyPermissions(target, created);
    lock = Descriptor(fcntl(created.get(), F_DUPFD_CLOEXEC, 0));
    file = std::move(created);
    temporary = name;
    return true;
}

bool SafeSave::commit(std::string_view contents) {
    const bool replaced = isOpen() && writeAll(contents) && calls.sync(file.get()) == 0 &&
                          calls.close(file.release()) == 0 && calls.rename(temporary.c_str(), target.c_str()) == 0;
    if (replaced) {
        temporary = {};
        syncFolder(target.folder());
    }
    discard();
    return replaced;
}

bool SafeSave::writeAll(std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = calls.write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        contents.remove_prefix(count);
    }
    return true;
}

void SafeSave::discard() {
    if (!temporary.empty()) removeFile(std::exchange(temporary, {}));
    file = Descriptor();
    lock = Descriptor();
}

}  // namespace platform
