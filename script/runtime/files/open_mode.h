#pragma once

#include <cstdint>

namespace vss {

enum class FileMode : uint8_t { unspecified, random, binary, input, output, append };
enum class FileAccess : uint8_t { unspecified, read, write, readWrite };
enum class FileLock : uint8_t { unspecified, shared, read, write, readWrite };

/// The clauses of an OPEN statement. The byte code carries them in one word, four bits each.
struct OpenMode {
    FileMode mode;
    FileAccess access;
    FileLock lock;

    static constexpr OpenMode fromWord(int word) {
        return {FileMode(word & 0xF), FileAccess(word >> 4 & 0xF), FileLock(word >> 8 & 0xF)};
    }
    constexpr int word() const { return int(mode) | int(access) << 4 | int(lock) << 8; }
    constexpr bool isSequential() const { return mode >= FileMode::input; }
};

}  // namespace vss
