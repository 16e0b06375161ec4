#pragma once

// What the programs ask of the machine before they start. Any system that can load them passes.

namespace platform {

inline bool hasSuitableProcessor() {
    return true;
}

inline bool hasSuitableWindowSystem() {
    return true;
}

/// Windows and drawing tools come out of ordinary memory, so there is no store of their own to run low.
inline bool hasResourcesToSpare() {
    return true;
}

}  // namespace platform
