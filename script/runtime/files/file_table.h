#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "script/runtime/files/open_mode.h"

namespace vss {

/// Ends a text file, wherever it stands.
constexpr char endOfFileMark = 26;

/// A file that a script has open. Nothing is held back between statements: the handle has the data and the position.
/// A failure of the file service raises a run-time error.
class FileRec {
public:
    /// Takes over a handle of the file service.
    FileRec(int16_t handle, OpenMode mode, int recordLength) : handle(handle), mode(mode), recordLength(recordLength) {}
    ~FileRec();
    FileRec(const FileRec&) = delete;
    FileRec& operator=(const FileRec&) = delete;

    bool isRandom() const { return mode.mode == FileMode::random; }

    /// Shorter only at the end of the file.
    std::string read(size_t count);
    void write(std::string_view bytes);
    /// In bytes, from 0.
    int32_t position() const;
    void seek(int64_t offset);
    /// Goes to a record of a RANDOM file, or a byte of any other, counted from 1.
    void seekRecord(int32_t number);
    int32_t size();
    bool atEnd() const;

    const int16_t handle;
    const OpenMode mode;
    const int recordLength;
    /// Of PRINT # and WRITE #.
    size_t width = 0;
    size_t column = 1;
};

/// The files of one session, by their numbers.
class FileTable {
public:
    static constexpr int lastNumber = 255;

    /// Without a record length, that of the mode.
    void open(int number, const char* name, OpenMode mode, std::optional<int> recordLength);
    /// A number that is not open is ignored.
    void close(int number) { files.erase(number); }
    void closeAll() { files.clear(); }
    FileRec& operator[](int number);
    int16_t freeNumber() const;

    /// Whether DIR without a pattern has a listing to continue.
    bool listing = false;

private:
    std::map<int, FileRec> files;
};

}  // namespace vss
