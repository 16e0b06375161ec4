#pragma once

// The System Asset Manager: a stack of saved variables and assets that an exception restores and releases on its
// way to the innermost handler frame.

#include <cstdint>
#include <vector>

#include "script/services/exception.h"
#include "script/services/service.h"

namespace vss {

/// The flags word of memory, library and asset operations. Its low four bits are the kind.
namespace asset {
constexpr uint16_t unrecorded = 0;   ///< Raises on failure.
constexpr uint16_t scoped = 1;       ///< Also released when the scope ends in any way.
constexpr uint16_t onException = 2;  ///< Also released when an exception passes; so is kind 3.
constexpr uint16_t quiet = 4;        ///< Gives null on failure and records nothing.
constexpr uint16_t kindMask = 0x0F;
constexpr uint16_t byteWide = 0x10;
constexpr uint16_t wordWide = 0x20;
constexpr uint16_t longWide = 0x30;
constexpr uint16_t widthMask = 0x30;
constexpr uint16_t zeroFill = 0x400;

constexpr bool isQuiet(uint16_t flags) {
    return (flags & kindMask) == quiet;
}
constexpr bool isRecorded(uint16_t flags) {
    return (flags & kindMask) != unrecorded && !isQuiet(flags);
}
}  // namespace asset

using AssetRelease = void (*)(uintptr_t value);

struct SamFrame {
    SamFrame* outer = nullptr;
    /// The code of the exception that arrived.
    uint32_t code = 0;
};

class SamService final : public VasService {
public:
    SamService();

    /// Pushes an entry. With a width in the flags the target is a variable, else an AssetRelease.
    void saveAsset(uintptr_t value, void* target, uint16_t flags);
    void beginScope(uintptr_t value);
    /// Closes the innermost scope or handler frame, running its scoped entries. Gives the marker's value.
    uintptr_t endScope();
    void beginHandler(SamFrame& frame);
    /// Runs every live entry above the innermost handler frame.
    void unwindToHandler();
    /// Unwinds and throws an Exception with the code.
    [[noreturn]] void raise(uint32_t code);
    /// Gives the newest live entry with this value and target a new value; 0 marks it done.
    void replaceAsset(uintptr_t value, uintptr_t newValue, void* target);
    void setTraps(uint16_t flag) { traps = flag; }

private:
    struct SamEntry {
        uint8_t kind;
        uint8_t width;
        uintptr_t value;
        void* target;
    };

    void runTopEntry();

    std::vector<SamEntry> entries;
    SamFrame* innermost = nullptr;
    uint16_t traps = 1;
};

/// Records an asset with the calling task's SAM when the flags ask for that and the task has one.
void recordAsset(uintptr_t value, AssetRelease release, uint16_t flags);
/// Tells the calling task's SAM that an asset has moved, or with a new value of 0 that it is gone.
void moveAsset(uintptr_t value, uintptr_t newValue, AssetRelease release);

/// A handler frame for the length of a block. Put it inside the try block that catches the Exception.
class HandlerFrame {
public:
    HandlerFrame();
    ~HandlerFrame();
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;

private:
    SamService* sam;
    SamFrame frame;
    int exceptionsAtStart;
};

extern "C" {
void _VASSAMASSETSAVE(SamService* sam, uintptr_t value, void* target, uint16_t flags);
void _VASSAMSAVEBEGIN(SamService* sam, uintptr_t value);
uintptr_t _VASSAMSAVEEND(SamService* sam, uintptr_t unused);
void _VASSAMHANDLERBEGIN(SamService* sam, SamFrame* frame);
uintptr_t _VASSAMHANDLEREND(SamService* sam);
[[noreturn]] void _VASSAMEXCEPTION(SamService* sam, uint32_t code);
void _VASSAMSAVEBYTE(SamService* sam, uint8_t* variable, uint16_t flags);
void _VASSAMSAVEWORD(SamService* sam, uint16_t* variable, uint16_t flags);
void _VASSAMSAVELONG(SamService* sam, uint32_t* variable, uint16_t flags);
void _VASSAMASSETREMOVED(SamService* sam, uintptr_t value);
/// Raises the run-time error "Internal error" with the place of the failed assertion as its insert.
[[noreturn]] void _VASSAMASSERTION(SamService* sam, const char* condition, const char* file, uint32_t line);
}

}  // namespace vss
