#pragma once

#include <cstdint>

namespace vireo {

/// What a signature does about a change of a field that it covers. Stored in files; any other number does nothing.
enum class SIGNATUREACTION : uint8_t {
    lock = 0,        ///< the change is refused
    invalidate = 1,  ///< the signature goes
};

}  // namespace vireo
