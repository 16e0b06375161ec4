#pragma once

// The File Manager. Names are stored names: code-page text, with either separator, matched whatever their case.
// Relative ones start from the scripts' own directory, which is not the process's. There is one drive, C.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/open_file.h"
#include "script/services/service.h"

namespace vss {

/// No operation raises an exception: each answers with one of these, or with a handle, count or position.
namespace fileResult {
constexpr int16_t ok = 0;
constexpr int16_t failed = -1;
constexpr int16_t denied = -2;
constexpr int16_t notFound = -3;
constexpr int16_t exists = -4;
constexpr int16_t tooManyOpen = -5;
constexpr int16_t otherDrive = -6;
constexpr int16_t badName = -8;
}  // namespace fileResult

namespace openFlag {
constexpr uint8_t read = 0;
constexpr uint8_t write = 1;
constexpr uint8_t readWrite = 2;
constexpr uint8_t accessMask = 3;
/// Makes or empties the file, and opens it for reading and writing. Without a sharing mode it denies all.
constexpr uint8_t create = 4;
constexpr uint8_t denyAll = 0x10;
constexpr uint8_t denyWrite = 0x20;
constexpr uint8_t denyRead = 0x30;
constexpr uint8_t denyNone = 0x40;
constexpr uint8_t sharingMask = 0xF0;
}  // namespace openFlag

namespace fileAttribute {
constexpr uint16_t readOnly = 0x01;
/// The name begins with a period.
constexpr uint16_t hidden = 0x02;
constexpr uint16_t volume = 0x08;
constexpr uint16_t directory = 0x10;
}  // namespace fileAttribute

enum class SeekOrigin : int16_t { start, current, end };
enum class LockMode : int16_t { lock = 1, unlock = 2 };

constexpr size_t directoryBufferSize = 4096;

struct FileDate {
    int16_t year, month, day, hour, minute, second;
};

class FileService : public VasService {
public:
    FileService();

    /// The path that a name leads to. Every operation on a name asks this, and is denied when it gives nothing.
    virtual std::optional<platform::Path> locate(std::string_view name) const;

    int16_t open(std::string_view name, uint8_t flags);
    bool close(int16_t handle) { return files.erase(handle) > 0; }
    platform::OpenFile* file(int16_t handle);

    const platform::Path& directory() const { return currentDirectory; }
    bool changeDirectory(std::string_view name);

    int16_t findFirst(std::string_view pattern, uint16_t mask);
    /// Null when there are no more. The text lives until the next search call.
    const char* findNext();

private:
    platform::Path currentDirectory;
    std::map<int16_t, platform::OpenFile> files;
    std::deque<std::string> matches;
    std::string lastMatch;
};

/// The calling task's file service.
FileService& fileService();

extern "C" {
int16_t _VASFMOPEN(FileService* service, const char* name, uint8_t flags);
/// Tries the name, then a relative name in each directory of a list with ';' between them. The buffer, if there is
/// one, has directoryBufferSize bytes and gets the name that opened.
int16_t _VASFMPATHOPEN(FileService* service, const char* name, uint8_t flags, const char* searchList, char* fullName,
                       uint16_t* fullLength);
int16_t _VASFMCLOSE(FileService* service, int16_t handle);
int32_t _VASFMWRITE(FileService* service, int16_t handle, const void* bytes, uint32_t count);
int32_t _VASFMREAD(FileService* service, int16_t handle, void* buffer, uint32_t count);
int32_t _VASFMSEEK(FileService* service, int16_t handle, int32_t offset, SeekOrigin origin);
int16_t _VASFMCHDIR(FileService* service, const char* path);
/// Drives count from 1 for A.
int16_t _VASFMCHDRIVE(FileService* service, int16_t drive);
int16_t _VASFMDATETIME(FileService* service, FileDate* date, const char* name);
int32_t _VASFMFILESIZE(FileService* service, const char* name);
/// Drive 0 is the current one. The buffer has directoryBufferSize bytes.
int16_t _VASFMCURDIR(FileService* service, int16_t drive, char* buffer);
int16_t _VASFMMKDIR(FileService* service, const char* path);
int16_t _VASFMRMDIR(FileService* service, const char* path);
int16_t _VASFMKILL(FileService* service, const char* name);
int16_t _VASFMRENAME(FileService* service, const char* oldName, const char* newName);
int16_t _VASFMGETATTR(FileService* service, const char* name, uint16_t* attributes);
/// Only the read-only attribute is kept.
int16_t _VASFMSETATTR(FileService* service, const char* name, uint16_t attributes);
/// Hidden files and directories are found only when the mask has their attribute.
int16_t _VASFMDIRFIRST(FileService* service, const char* pattern, uint16_t mask, const char** found);
int16_t _VASFMDIRNEXT(FileService* service, const char** found);
/// -1 at the end, else 0.
int16_t _VASFMENDOFFILE(FileService* service, int16_t handle);
int16_t _VASFMFILELOCK(FileService* service, LockMode mode, int16_t handle, uint32_t offset, uint32_t length);
}

}  // namespace vss
