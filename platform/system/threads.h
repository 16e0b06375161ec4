#pragma once

// What the system lets the program have in threads. A limit of a user's processes counts every thread of every program
// that the user runs, so it may leave a program none, or a few.

namespace platform {

/// As many threads as the program and Qt may start at once, unasked, and more than any limit that leaves them too few.
constexpr int plentyOfThreads = 8;

/// How many threads could be started at once besides those running, found once, the first time it is asked, by
/// starting them: at most `plentyOfThreads`.
int threadsToSpare();

/// Whether the program's own helpers may start threads: not under a limit that leaves fewer than plenty, where the
/// threads to be had are kept for Qt's, and a helper does its work where it is asked for it.
bool helpersMayStartThreads();

}  // namespace platform
