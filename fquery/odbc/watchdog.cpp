#include "fquery/odbc/watchdog.h"

#include <condition_variable>
#include <mutex>

#include "fquery/odbc/threads.h"

namespace vireo::odbc {
namespace {

using Clock = std::chrono::steady_clock;

/// What the program's thread and the watchdog share, under `lock`. A call that ends is not told to the watchdog, which
/// finds out when it wakes: most calls take a moment, and waking it for each would cost more than they do.
struct Watchdog {
    std::mutex lock;
    std::condition_variable armed;
    /// Tells a Watch that goes that the `end` has finished.
    std::condition_variable ended;
    bool watching = false;
    bool expired = false;
    /// While the `end` runs, outside the lock: it may wait for the call that it ends, and the program's thread, which
    /// makes that call, asks meanwhile whether the limit has been reached.
    bool ending = false;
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
            dog.ending = true;
            const std::function<void()> end = dog.end;
            held.unlock();
            end();
            held.lock();
            dog.ending = false;
            dog.ended.notify_all();
        }
    }
}

Watchdog& watchdog() {
    // Never destroyed, and the thread never joined: it may still wait when the program ends.
    static Watchdog& dog = *new Watchdog;
    return dog;
}

/// Whether the watchdog's thread runs. While the system gives no thread, calls wait as long as their drivers do, and a
/// later call tries again.
bool watchdogRuns() {
    static bool started = false;
    if (!started) started = startQuietThread([] { watch(watchdog()); });
    return started;
}

}  // namespace

Watch::Watch(std::chrono::milliseconds limit, std::function<void()> end) {
    if (!watchdogRuns()) return;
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
    std::unique_lock held(dog.lock);
    // The call's handles must outlive an `end` that runs.
    dog.ended.wait(held, [&] { return !dog.ending; });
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
