#include "script/runtime/files/file_table.h"

#include <utility>

#include "script/runtime/builtins/arguments.h"
#include "script/services/file_service.h"

namespace vss {
namespace {

constexpr int defaultRecordLength = 128;
constexpr int defaultBufferLength = 512;

int32_t checkedSeek(int16_t handle, int32_t offset, SeekOrigin origin) {
    const int32_t position = _VASFMSEEK(nullptr, handle, offset, origin);
    require(position >= 0, Error::internal);
    return position;
}

FileAccess defaultAccess(FileMode mode) {
    if (mode == FileMode::input) return FileAccess::read;
    return mode == FileMode::output || mode == FileMode::append ? FileAccess::write : FileAccess::readWrite;
}

bool isConsistent(OpenMode given) {
    if (given.mode > FileMode::append || given.access > FileAccess::readWrite || given.lock > FileLock::readWrite) {
        return false;
    }
    const bool writesText = given.mode == FileMode::output || given.mode == FileMode::append;
    if (given.mode == FileMode::input && given.access != FileAccess::read) return false;
    if (writesText && (given.access == FileAccess::read || given.lock == FileLock::read)) return false;
    if (given.access == FileAccess::read) return given.lock <= FileLock::read;
    return given.access == FileAccess::readWrite || given.lock != FileLock::read;
}

uint8_t sharingOf(FileLock lock, uint8_t withoutClause) {
    switch (lock) {
    case FileLock::shared: return openFlag::denyNone;
    case FileLock::read: return openFlag::denyRead;
    case FileLock::write: return openFlag::denyWrite;
    case FileLock::readWrite: return openFlag::denyAll;
    default: return withoutClause;
    }
}

struct Attempt {
    uint8_t access;
    uint8_t sharing;
};

constexpr Attempt reading{openFlag::read, openFlag::denyRead};
constexpr Attempt writing{openFlag::write, openFlag::denyWrite};
constexpr Attempt updating{openFlag::readWrite, openFlag::denyAll};
constexpr Attempt onlyLooking{openFlag::read, openFlag::denyWrite};

int16_t attemptOpen(const char* name, OpenMode mode, Attempt attempt) {
    int16_t handle = fileResult::notFound;
    if (mode.mode != FileMode::output) {
        handle = _VASFMOPEN(nullptr, name, attempt.access | sharingOf(mode.lock, attempt.sharing));
    }
    if (handle != fileResult::notFound || mode.mode == FileMode::input) return handle;
    return _VASFMOPEN(nullptr, name, openFlag::create | sharingOf(mode.lock, openFlag::denyAll));
}

/// A record or binary file that names no access gets the most that it can.
int16_t openHandle(const char* name, OpenMode mode, bool accessGiven) {
    if (accessGiven || mode.isSequential()) {
        const bool both = mode.access == FileAccess::readWrite;
        return attemptOpen(name, mode, both ? updating : mode.access == FileAccess::read ? reading : writing);
    }
    for (const Attempt attempt : {updating, writing, onlyLooking}) {
        if (const int16_t handle = attemptOpen(name, mode, attempt); handle >= 0) return handle;
    }
    return fileResult::failed;
}

void checkNumber(int number) {
    require(number >= 1 && number <= FileTable::lastNumber, Error::illegalFileNumber);
}

}  // namespace

FileRec::~FileRec() {
    _VASFMCLOSE(nullptr, handle);
}

std::string FileRec::read(size_t count) {
    std::string bytes(count, '\0');
    const int32_t got = _VASFMREAD(nullptr, handle, bytes.data(), static_cast<uint32_t>(count));
    require(got >= 0, Error::deviceIo);
    bytes.resize(got);
    return bytes;
}

void FileRec::write(std::string_view bytes) {
    const int32_t written = _VASFMWRITE(nullptr, handle, bytes.data(), static_cast<uint32_t>(bytes.size()));
    require(written == std::ssize(bytes), Error::deviceIo);
}

int32_t FileRec::position() const {
    return checkedSeek(handle, 0, SeekOrigin::current);
}

void FileRec::seek(int64_t offset) {
    require(offset >= 0 && std::in_range<int32_t>(offset + 1), Error::badRecordNumber);
    checkedSeek(handle, static_cast<int32_t>(offset), SeekOrigin::start);
}

void FileRec::seekRecord(int32_t number) {
    seek((int64_t{number} - 1) * (isRandom() ? recordLength : 1));
}

int32_t FileRec::size() {
    const int32_t here = position();
    const int32_t end = _VASFMSEEK(nullptr, handle, 0, SeekOrigin::end);
    seek(here);
    require(end >= 0, Error::internal);
    return end;
}

bool FileRec::atEnd() const {
    return _VASFMENDOFFILE(nullptr, handle) != 0;
}

void FileTable::open(int number, const char* name, OpenMode mode, std::optional<int> recordLength) {
    checkNumber(number);
    require(!files.contains(number), Error::fileAlreadyOpen);
    const bool accessGiven = mode.access != FileAccess::unspecified;
    if (mode.mode == FileMode::unspecified) mode.mode = FileMode::random;
    if (!accessGiven) mode.access = defaultAccess(mode.mode);
    require(isConsistent(mode), Error::conflictingModes);
    const int length = recordLength.value_or(mode.isSequential() ? defaultBufferLength : defaultRecordLength);
    require(length > 0);

    const int16_t handle = openHandle(name, mode, accessGiven);
    require(handle >= 0, Error::unableToOpenFile);
    if (mode.mode == FileMode::append) _VASFMSEEK(nullptr, handle, 0, SeekOrigin::end);
    files.try_emplace(number, handle, mode, length);
}

FileRec& FileTable::operator[](int number) {
    checkNumber(number);
    const auto found = files.find(number);
    require(found != files.end(), Error::fileNotOpen);
    return found->second;
}

int16_t FileTable::freeNumber() const {
    int16_t number = 1;
    while (files.contains(number)) ++number;
    require(number <= lastNumber, Error::internal);
    return number;
}

void FileCloseAll(Session& session) {
    session.files.closeAll();
}

}  // namespace vss
