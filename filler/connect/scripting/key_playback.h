#pragma once

// Plays the keys of SENDKEYS into the program's own windows.
//
// The keys that the scripts have sent come first: what the user does while they wait to be played, keys and clicks,
// is held, and follows once they have all been played, or when the script that sent them has ended. Ctrl+Break, or
// Pause, drops the keys that are still to be played, and what the user did meanwhile.
//
// A script that the filler runs as a part of its own handling of an entry or of the form (before and after an edit,
// a formula, the form's open and save scripts) sends its keys for when that is done: the Tab that set it off has
// moved on, the form is open or saved. So they are typed only then, and such a script never waits for them.

#include "filler/document/host/scripting.h"
#include "script/vsi_types.h"

namespace vireo {

/// Plays the session's queue of keys from the event loop until it is empty. Each key waits until the program has done
/// all that follows from the one before.
void startKeyPlayback(VSSINSTANCE session);
/// Whether keys are being played.
bool keysArePlaying();
/// Drops the keys that are still queued, and lets the scripts that wait for them go on. What the user did while they
/// were played follows, unless a script runs: its end decides.
void endKeyPlayback();

/// Whether a script that sends keys now may wait until they have been typed: no `KeysAfterHandling` lives.
bool mayWaitForKeys();

/// While one exists, every key that a script has sent is dropped. What the user did while they were played follows
/// when the last has gone.
class ScriptKeysBarred {
public:
    ScriptKeysBarred();
    ~ScriptKeysBarred();
    ScriptKeysBarred(const ScriptKeysBarred&) = delete;
    ScriptKeysBarred& operator=(const ScriptKeysBarred&) = delete;
};

}  // namespace vireo
