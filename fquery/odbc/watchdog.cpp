#include "fquery/odbc/watchdog.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace vireo::odbc {
namespace {

using Clock = std::chrono::steady_clock;

/// What the program's thread and the watchdog share, under `lock`. A call that ends is not told to the watchdog, which
/// finds out when it wakes: most calls take a moment, and waking it for each would cost more than they do.
struct Watchdog {
    std::mutex lock;
    std::condition_variable armed;
    bool watching = false;
    bool expired = false;
    /// Tells one watched call from the next.
    uint64_t call = 0;
    Clock::time_point deadline;
    /// When the watchdog wakes by itself.
    Clock::time_point wakes = Clock::time_point::max();
    std::function<void()> end;
};

void watch(Watchdog& dog) {
    std::unique_lock held(dog.lock);
    for (uint64_t ended = 0;;) {
        if (!dog.watching || dog.call == ended) {
            dog.wakes = Clock::time_point::max();
            dog.armed.wait(held);
        } else if (Clock::now() < dog.deadline) {
            dog.wakes = dog.deadline;
            dog.armed.wait_until(held, dog.wakes);
        } else {
            ended = dog.call;
            dog.expired = true;
            dog.end();
        }
    }
}

Watchdog& watchdog() {
    // Never destroyed, and the thread never joined: it may still wait when the program ends.
    static Watchdog& dog = []() -> Watchdog& {
        auto* made = new Watchdog;
        // Signals to the process are the program's own thread's to handle: the new one starts with all blocked.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        std::thread(watch, std::ref(*made)).detach();
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return *made;
    }();
    return dog;
}

}  // namespace

Watch::Watch(std::chrono::milliseconds limit, std::function<void()> end) {
    Watchdog& dog = watchdog();
    const std::lock_guard held(dog.lock);
    if (dog.watching) return;
    watching = true;
    dog.watching = true;
    dog.expired = false;
    ++dog.call;
    dog.deadline = Clock::now() + limit;
    dog.end = std::move(end);
    if (dog.deadline < dog.wakes) dog.armed.notify_one();
}

Watch::~Watch() {
    if (!watching) return;
    Watchdog& dog = watchdog();
    // Waits for an `end` that runs.
    const std::lock_guard held(dog.lock);
    dog.watching = false;
    dog.end = nullptr;
}

bool Watch::expired() const {
    if (!watching) return false;
    Watchdog& dog = watchdog();
    const std::lock_guard held(dog.lock);
    return dog.expired;
}

}  // namespace vireo::odbc
