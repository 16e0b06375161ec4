#pragma once

// What the compiler must know of the built-ins and the file operations to call them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "script/runtime/builtins/builtins.h"

namespace vss {

/// The built-ins that statements are made of, or that are treated apart. The ids of the functions follow from their
/// keywords.
enum class BuiltinId : uint8_t {
    activateApp,
    beep,
    setDate,
    yield,
    lset,
    mid,
    midB,
    messageBox,
    randomize,
    rset,
    run,
    sendKeys,
    setTime,
    yieldFunction = 22,
    timer = 49,
};

/// The same for the file operations.
enum class FileCode : uint8_t {
    open,
    close,
    reset,
    printLine,
    printOpen,
    write,
    put,
    width,
    copy,
    seek,
    changeDirectory,
    changeDrive,
    makeDirectory,
    removeDirectory,
    kill,
    lock,
    unlock,
    rename,
    get,
    input,
    lineInput,
    setAttributes,
};

/// The type of a result or a parameter: a declared base type or signature::array, with flags.
using BiSignature = uint16_t;

namespace signature {
constexpr BiSignature array = 11;
/// Left out, the argument is EMPTY.
constexpr BiSignature optional = 0x10;
/// An argument is not converted. A result is a VARIANT, unless the function is spelt with a $.
constexpr BiSignature asIs = 0x20;
/// Left out, the argument is the module's OPTION COMPARE.
constexpr BiSignature compareMode = 0x80;
}  // namespace signature

struct BiInfo {
    using Handler = decltype(Operation::run);

    Operation operation;
    /// Whether the result depends on the arguments alone, so that the compiler may work it out.
    bool pure = false;
    BiSignature result = 0;
    std::array<BiSignature, 5> parameters{};

    static constexpr BiInfo statement(Handler handler, uint8_t argumentCount) {
        return {{handler, argumentCount, false}};
    }
    static constexpr BiInfo function(Handler handler, BiSignature result,
                                     std::initializer_list<BiSignature> parameters) {
        BiInfo info{{handler, static_cast<uint8_t>(parameters.size()), true}, false, result};
        std::copy(parameters.begin(), parameters.end(), info.parameters.begin());
        return info;
    }
    static constexpr BiInfo pureFunction(Handler handler, BiSignature result,
                                         std::initializer_list<BiSignature> parameters) {
        BiInfo info = function(handler, result, parameters);
        info.pure = true;
        return info;
    }
};

const BiInfo& builtinInfo(uint8_t id);
const BiInfo& fileInfo(uint8_t subCode);

}  // namespace vss
