#pragma once

// The ending signals are SIGTERM, SIGINT and SIGHUP: a kill, Ctrl+C in the terminal that started the program, and
// the end of the desktop session.

#include "platform/system/path.h"

namespace platform {

/// From now on an ending signal passes itself on to the programs listed with EndingPassedOn, removes what is listed
/// with RemovedAtEnding, and then ends the program as it would have ended without a handler, so that the parent
/// sees which signal it was. The handler takes no memory and no lock and asks nobody anything, so it works whatever
/// the program is doing at that moment: running a script that never ends, waiting in a dialog or on a server. The
/// program's own shutdown does not run: what it writes must survive a kill in any case. A signal that the program
/// was started to ignore, as under nohup, stays ignored. The thread that calls it, which should be the one that makes
/// the files that are listed, handles every ending signal, whichever thread it reaches first.
void handleEndingSignals();

/// Lists a file or a folder for removal by an ending signal while it lives. What was listed later goes first. A
/// link is removed itself, never followed.
class RemovedAtEnding {
public:
    enum class What { file, folderWhenEmpty, folderWithAllInIt };

    RemovedAtEnding() = default;
    RemovedAtEnding(const Path& path, What what);
    RemovedAtEnding(RemovedAtEnding&& other) noexcept;
    RemovedAtEnding& operator=(RemovedAtEnding other) noexcept;
    ~RemovedAtEnding();

private:
    struct EndingEntry* entry = nullptr;
};

/// While it lives, an ending signal is passed on to the process first, which ends by its own rules.
class EndingPassedOn {
public:
    explicit EndingPassedOn(int processId);
    ~EndingPassedOn();
    EndingPassedOn(const EndingPassedOn&) = delete;
    EndingPassedOn& operator=(const EndingPassedOn&) = delete;

private:
    struct EndingEntry* entry;
};

/// While it lives, an ending signal waits for the calling thread, which should be the one that called
/// handleEndingSignals, and is handled as it goes. So a program can be started and listed with EndingPassedOn
/// with no moment between at which a signal would miss it.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    /// Those that were not held before, one bit each.
    unsigned released = 0;
};

}  // namespace platform
