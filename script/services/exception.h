#pragma once

#include <cstdint>
#include <string>

namespace vss {

/// What the id of an exception counts in.
enum class ExceptionClass : uint16_t { runTime = 0, result = 1, compile = 2 };

/// Every failure inside the services and the interpreter. None reaches a host: each exported function of the
/// interpreter turns it into a result code.
struct Exception {
    /// The class in the high word, the id in the low word.
    uint32_t code;
    /// The text for the "%s" of the error's message.
    std::string insert;

    static constexpr uint32_t makeCode(ExceptionClass kind, uint16_t id) { return uint32_t(kind) << 16 | id; }
    ExceptionClass kind() const { return ExceptionClass(code >> 16); }
    uint16_t id() const { return uint16_t(code); }
};

constexpr uint32_t libraryFailureCode = 1;
constexpr uint32_t outOfMemoryCode = 7;

}  // namespace vss
