#include "platform/system/ending.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <utility>

#include <unistd.h>

#include "platform/system/files.h"

namespace platform {

/// One line of the list that the handler walks. Entries are never freed, since the handler may be reading one on
/// another thread at any moment; their texts are freed only while no ending has begun.
struct EndingEntry {
    std::atomic<const char*> path{nullptr};
    RemovedAtEnding::What what = RemovedAtEnding::What::file;
    std::atomic<pid_t> process{0};
    EndingEntry* next = nullptr;
};

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
/// A shell reports a program that a signal ended by this plus the signal's number.
constexpr int signalStatusBase = 128;

std::atomic<EndingEntry*> listed{nullptr};
/// Set before the handler reads the list, so that nobody frees a text that it may be using.
std::atomic<bool> ending{false};
std::atomic_flag handlerTaken = ATOMIC_FLAG_INIT;
/// A child that was forked without a new program inherits the handler, but none of what is listed.
std::atomic<pid_t> owner{0};
/// The thread that called handleEndingSignals, which is the one that makes and removes what is listed.
std::atomic<pid_t> ownerThread{0};

EndingEntry* newEntry() {
    auto* entry = new EndingEntry;
    entry->next = listed.load();
    while (!listed.compare_exchange_weak(entry->next, entry)) {
    }
    return entry;
}

const char* copyOf(const Path& path) {
    char* copy = new char[path.native().size() + 1];
    std::memcpy(copy, path.c_str(), path.native().size() + 1);
    return copy;
}

void unlist(EndingEntry* entry) {
    if (!entry) return;
    entry->process = 0;
    const char* text = entry->path.exchange(nullptr);
    if (!ending) delete[] text;
}

void removeListed(const EndingEntry& entry) {
    const char* path = entry.path.load();
    if (!path) return;
    switch (entry.what) {
    case RemovedAtEnding::What::file: unlink(path); break;
    case RemovedAtEnding::What::folderWhenEmpty: rmdir(path); break;
    case RemovedAtEnding::What::folderWithAllInIt: removeWithAllInIt(path); break;
    }
}

/// Only calls that are safe in a signal handler. Ending signals wait while it runs on this thread.
void onEndingSignal(int signal) {
    // Were the list walked here, the owner's thread could go on making files in a folder that is being removed, or
    // make a new folder once the old one has gone. It takes the signal over and stops all else that it does.
    if (getpid() == owner && gettid() != ownerThread && tgkill(owner, ownerThread, signal) == 0) {
        for (;;) pause();
    }
    // Another thread has begun to end the program and will finish it.
    if (handlerTaken.test_and_set()) {
        for (;;) pause();
    }
    ending = true;
    if (getpid() == owner) {
        for (const EndingEntry* entry = listed.load(); entry; entry = entry->next) {
            if (const pid_t process = entry->process.load(); process > 0) kill(process, signal);
        }
        for (const EndingEntry* entry = listed.load(); entry; entry = entry->next) removeListed(*entry);
    }

    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t thisOne;
    sigemptyset(&thisOne);
    sigaddset(&thisOne, signal);
    raise(signal);
    sigprocmask(SIG_UNBLOCK, &thisOne, nullptr);
    _exit(signalStatusBase + signal);  // never reached: the signal has ended the program
}

}  // namespace

void handleEndingSignals() {
    owner = getpid();
    ownerThread = gettid();
    struct sigaction handler {};
    handler.sa_handler = onEndingSignal;
    sigemptyset(&handler.sa_mask);
    for (const int signal : endingSignals) sigaddset(&handler.sa_mask, signal);
    for (const int signal : endingSignals) {
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(signal, &handler, nullptr);
    }
}

RemovedAtEnding::RemovedAtEnding(const Path& path, What what) : entry(newEntry()) {
    entry->what = what;
    entry->path = copyOf(path);
}

RemovedAtEnding::RemovedAtEnding(RemovedAtEnding&& other) noexcept : entry(std::exchange(other.entry, nullptr)) {}

RemovedAtEnding& RemovedAtEnding::operator=(RemovedAtEnding other) noexcept {
    std::swap(entry, other.entry);
    return *this;
}

RemovedAtEnding::~RemovedAtEnding() {
    unlist(entry);
}

EndingPassedOn::EndingPassedOn(int processId) : entry(newEntry()) {
    entry->process = processId;
}

EndingPassedOn::~EndingPassedOn() {
    unlist(entry);
}

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signal : endingSignals) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    for (size_t index = 0; index < std::size(endingSignals); ++index) {
        if (!sigismember(&before, endingSignals[index])) released |= 1U << index;
    }
}

EndingSignalsHeld::~EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (size_t index = 0; index < std::size(endingSignals); ++index) {
        if (released & (1U << index)) sigaddset(&held, endingSignals[index]);
    }
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

}  // namespace platform
