#pragma once

// What the system lets the program have in threads. A limit of a user's processes counts every thread of every program
// that the user runs, so it may leave a program none, or a few.

namespace platform {

/// As many threads as the program and Qt may start at once, unasked: Qt's pool for its work on images one for each
/// processor, three more of Qt's on a desktop, and the program's own helpers.
int plentyOfThreads();

/// How many threads could be started at once besides those running, found once, the first time it is asked: at most
/// `plentyOfThreads`. Where the user's limit of processes is not within reach, that is plenty; else threads are started
/// to see.
int threadsToSpare();

/// Whether the program's own helpers may start threads: not under a limit that leaves fewer than plenty, where the
/// threads to be had are kept for Qt's, and a helper does its work where it is asked for it.
bool helpersMayStartThreads();

}  // namespace platform
