#pragma once

// Plays the keys of SENDKEYS into the program's own windows.

#include "script/vsi_types.h"

namespace vireo {

/// Plays the session's queue of keys from the event loop until it is empty. Each key waits until the program has done
/// all that follows from the one before.
void startKeyPlayback(VSSINSTANCE session);
/// Drops the keys that are still queued, and lets the scripts that wait for them go on.
void endKeyPlayback();

/// While one exists, every key that a script has sent is dropped.
class ScriptKeysBarred {
public:
    ScriptKeysBarred();
    ~ScriptKeysBarred();
    ScriptKeysBarred(const ScriptKeysBarred&) = delete;
    ScriptKeysBarred& operator=(const ScriptKeysBarred&) = delete;
};

}  // namespace vireo
