#include "fquery/odbc/threads.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/system/threads.h"

namespace vireo::odbc {
namespace {

using Clock = std::chrono::steady_clock;

/// How often the program's thread looks at its windows while a call runs apart.
constexpr auto waitingStep = std::chrono::milliseconds(20);
/// How long a server that was asked to stop a call has for it, before the call is ended without it.
constexpr auto askedStopsWithin = std::chrono::milliseconds(100);

/// What the program's thread and the thread that runs calls share, under `lock`.
struct CallThread {
    std::mutex lock;
    std::condition_variable handed, returned;
    /// The call to run, until it has returned.
    const DriverCall* call = nullptr;
    int result = 0;
};

void serve(CallThread& thread) {
    std::unique_lock held(thread.lock);
    for (;;) {
        thread.handed.wait(held, [&] { return thread.call != nullptr; });
        const DriverCall& call = *thread.call;
        held.unlock();
        const int result = call();
        held.lock();
        thread.result = result;
        thread.call = nullptr;
        thread.returned.notify_one();
    }
}

/// Null while no thread can be had; a later call tries again.
CallThread* callThread() {
    // Never destroyed, and the thread never joined: it may still wait when the program ends.
    static CallThread& thread = *new CallThread;
    static bool started = false;
    if (!started) started = startQuietThread([] { serve(thread); });
    return started ? &thread : nullptr;
}

Waiting& waiting() {
    static Waiting& installed = *new Waiting;
    return installed;
}

/// Whether a call runs apart now.
bool runningApart = false;

}  // namespace

bool startQuietThread(std::function<void()> work) {
    if (!platform::helpersMayStartThreads()) return false;
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    bool started = true;
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error&) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}

void setWaiting(Waiting wanted) {
    waiting() = std::move(wanted);
}

int runWaiting(DriverCall call, const Ending& ending, bool& givenUp) {
    givenUp = false;
    const Waiting& now = waiting();
    CallThread* thread = !runningApart && now.runApart && now.runApart() ? callThread() : nullptr;
    if (!thread) return call();

    runningApart = true;
    std::unique_lock held(thread->lock);
    thread->call = &call;
    thread->handed.notify_one();
    // Once the user has given up: when the call is ended without waiting for the server any more.
    Clock::time_point forceAt = Clock::time_point::max();
    const auto returned = [&] { return thread->call == nullptr; };
    while (!thread->returned.wait_until(held, std::min(Clock::now() + waitingStep, forceAt), returned)) {
        if (givenUp) {
            if (Clock::now() < forceAt) continue;
            forceAt = Clock::time_point::max();
            held.unlock();
            ending.force();
        } else {
            held.unlock();
            givenUp = now.meanwhile();
            if (givenUp) forceAt = ending.ask() ? Clock::now() + askedStopsWithin : Clock::now();
        }
        held.lock();
    }
    runningApart = false;
    return thread->result;
}

}  // namespace vireo::odbc
