/*
 * Opens, reads, writes and locks regular files, and changes folder entries, reporting a failed
 * change or opening as a FileFailure. Opening goes in a fixed order: permission, descriptor, kind
 * of file, sharing, and only then emptying. Sharing and range locks are both open file description
 * locks, which belong to the opened file and not to the process. Two OpenFiles in one program
 * therefore bind each other as well, and closing a file drops its locks.
 */
#include "platform/system/open_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/files.h"

namespace platform {
namespace {

/// Sharing is announced by locks on bytes that lie far beyond any data.
enum SharingByte : off_t { reading = off_t{1} << 40, writing, denyingRead, denyingWrite };

constexpr mode_t newFileMode = 0666;
constexpr mode_t newFolderMode = 0777;
constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Reads errno, so nothing that could change it may come between the failed call and this one.
FileFailure failureOf(int result) {
    if (result >= 0) return FileFailure::none;
    switch (errno) {
    case ENOENT:
    case ENOTDIR: return FileFailure::notFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileFailure::denied;
    case EEXIST: return FileFailure::exists;
    case EXDEV: return FileFailure::otherDevice;
    case EMFILE:
    case ENFILE: return FileFailure::tooManyOpen;
    default: return FileFailure::other;
    }
}

struct flock rangeOf(short type, off_t offset, off_t length) {
    // Zeroing matters: l_whence 0 counts the offset from the start of the file, and the F_OFD
    // commands demand that l_pid be 0.
    struct flock range {};
    range.l_type = type;
    range.l_start = offset;
    range.l_len = length;
    return range;
}

bool setLock(const Descriptor& file, short type, off_t offset, off_t length) {
    struct flock range = rangeOf(type, offset, length);
    return fcntl(file.get(), F_OFD_SETLK, &range) == 0;
}

bool lockedByAnother(const Descriptor& file, off_t offset, off_t length) {
    // Asking about a write lock finds read locks too, as either kind would block it. The kernel
    // sets l_type to F_UNLCK when nothing is in the way; this file's own locks never are. A query
    // that fails counts as not locked.
    struct flock range = rangeOf(F_WRLCK, offset, length);
    return fcntl(file.get(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

/// Repeats a read or write until all is transferred or nothing more goes.
template <class Step>
std::optional<size_t> transfer(size_t size, Step step) {
    size_t done = 0;
    while (done < size) {
        const ssize_t count = step(done);
        if (count < 0 && errno == EINTR) continue;
        // An error counts as failure only before the first byte. If 100 of 300 bytes went through
        // and the next step fails, the result is 100.
        if (count < 0 && done == 0) return std::nullopt;
        if (count <= 0) break;
        done += count;
    }
    return done;
}

}  // namespace

std::variant<OpenFile, FileFailure> OpenFile::open(const Path& path, Mode mode) {
    if (mode.write && exists(path) && !isWritable(path)) return FileFailure::denied;

    // A shared lock needs a readable descriptor, and opening a pipe must not wait for its other end.
    const int flags = (mode.write ? O_RDWR : O_RDONLY) | (mode.create ? O_CREAT : 0) | O_CLOEXEC | O_NONBLOCK;
    Descriptor descriptor(::open(path.c_str(), flags, newFileMode));
    if (!descriptor) return failureOf(descriptor.get());
    struct stat status {};
    if (fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) return FileFailure::denied;

    OpenFile opened(std::move(descriptor), mode);
    if (!opened.claimSharing()) return FileFailure::denied;
    // Emptying waits for the sharing. With O_TRUNC in the flags, an opener about to be refused
    // would already have wiped a file that another holds.
    if (mode.create && ftruncate(opened.file.get(), 0) != 0) return FileFailure::other;
    return opened;
}

bool OpenFile::claimSharing() {
    // Announcing before looking keeps two programs from both succeeding. Where locks are unsupported, all may share.
    const auto claim = [&](bool wanted, SharingByte own, SharingByte conflicting) {
        // Read locks let many holders announce the same thing on one byte. If one file was opened
        // with denyWrite, a second that wants to write locks `writing`, finds `denyingWrite` held
        // and is refused; its own announcements go when its descriptor closes.
        return !wanted || !setLock(file, F_RDLCK, own, 1) || !lockedByAnother(file, conflicting, 1);
    };
    return claim(mode.read, reading, denyingRead) && claim(mode.write, writing, denyingWrite) &&
           claim(mode.denyRead, denyingRead, reading) && claim(mode.denyWrite, denyingWrite, writing);
}

std::optional<size_t> OpenFile::read(std::span<char> buffer) {
    // The descriptor can be read even when only writing was asked for, so the mode has to be
    // checked here. Writing needs no such check: a descriptor opened with O_RDONLY refuses it.
    if (!mode.read) return std::nullopt;
    return transfer(buffer.size(),
                    [&](size_t done) { return ::read(file.get(), &buffer[done], buffer.size() - done); });
}

std::optional<size_t> OpenFile::write(std::string_view bytes) {
    return transfer(bytes.size(), [&](size_t done) { return ::write(file.get(), &bytes[done], bytes.size() - done); });
}

std::optional<int64_t> OpenFile::seek(int64_t offset, Origin origin) {
    const int whence = origin == Origin::start ? SEEK_SET : origin == Origin::current ? SEEK_CUR : SEEK_END;
    const off_t position = lseek(file.get(), offset, whence);
    return position < 0 ? std::nullopt : std::optional<int64_t>(position);
}

int64_t OpenFile::size() const {
    struct stat status {};
    return fstat(file.get(), &status) == 0 ? status.st_size : 0;
}

bool OpenFile::lock(uint32_t offset, uint32_t length) {
    // Length 0 is refused because fcntl takes it as "to the end, however far", which would cover
    // the sharing bytes. With 32-bit values a range ends below 2^33, well short of those bytes at
    // 2^40. A write lock needs a writable descriptor, so a file opened for reading takes a read
    // lock.
    return length > 0 && !lockedByAnother(file, offset, length) &&
           setLock(file, mode.write ? F_WRLCK : F_RDLCK, offset, length);
}

bool OpenFile::unlock(uint32_t offset, uint32_t length) {
    return length > 0 && setLock(file, F_UNLCK, offset, length);
}

FileFailure makeFolder(const Path& path) {
    return failureOf(mkdir(path.c_str(), newFolderMode));
}

FileFailure removeFolder(const Path& path) {
    return failureOf(rmdir(path.c_str()));
}

FileFailure deleteFile(const Path& path) {
    // unlink asks only for rights to the folder, so a read-only file would go without this check.
    return exists(path) && !isWritable(path) ? FileFailure::denied : failureOf(unlink(path.c_str()));
}

FileFailure renameFile(const Path& from, const Path& to) {
    const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result == 0 || errno != EINVAL) return failureOf(result);
    // Some network file systems cannot refuse by themselves.
    return exists(to) ? FileFailure::exists : failureOf(rename(from.c_str(), to.c_str()));
}

FileFailure setReadOnly(const Path& path, bool readOnly) {
    struct stat status {};
    if (const int result = stat(path.c_str(), &status); result != 0) return failureOf(result);
    // Setting takes the write bit from all, clearing gives it back to the owner alone: 0664
    // becomes 0444 and then 0644.
    return failureOf(chmod(path.c_str(), readOnly ? status.st_mode & ~writeBits : status.st_mode | S_IWUSR));
}

}  // namespace platform
