#pragma once

// Calls C functions whose signatures are known only at run time.

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

enum class ForeignType {
    none,
    int16,
    int32,
    int64,
    real32,
    real64,
    pointer,
    /// A structure of twelve bytes that is passed as integers are.
    threeWords,
};

struct ForeignValue {
    ForeignType type;
    alignas(8) std::array<char, 16> bytes{};

    template <class T>
    static ForeignValue of(ForeignType type, T value) {
        ForeignValue made{type};
        std::memcpy(made.bytes.data(), &value, sizeof value);
        return made;
    }

    template <class T>
    T as() const {
        T value;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
};

/// With a count of fixed arguments the function is variadic, and the others are promoted as C promotes them. Nothing
/// when such a call cannot be made.
std::optional<ForeignValue> callForeign(void* function, ForeignType result, std::vector<ForeignValue> arguments,
                                        std::optional<size_t> fixedCount = std::nullopt);

}  // namespace platform
