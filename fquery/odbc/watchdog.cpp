#include "fquery/odbc/watchdog.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vireo::odbc {
namespace {

using Clock = std::chrono::steady_clock;

/// What the program's thread and the watchdog share, under `lock`.
struct Watchdog {
    std::mutex lock;
    std::condition_variable changed;
    bool armed = false;
    bool expired = false;
    /// Tells one watched call from the next.
    uint64_t call = 0;
    Clock::time_point deadline;
    std::function<void()> end;
};

void watch(Watchdog& dog) {
    std::unique_lock held(dog.lock);
    for (;;) {
        dog.changed.wait(held, [&] { return dog.armed && !dog.expired; });
        const uint64_t call = dog.call;
        if (dog.changed.wait_until(held, dog.deadline, [&] { return !dog.armed || dog.call != call; })) continue;
        dog.expired = true;
        dog.end();
    }
}

Watchdog& watchdog() {
    // Never destroyed, and the thread never joined: it may still wait when the program ends.
    static Watchdog& dog = []() -> Watchdog& {
        auto* made = new Watchdog;
        std::thread(watch, std::ref(*made)).detach();
        return *made;
    }();
    return dog;
}

}  // namespace

Watch::Watch(std::chrono::milliseconds limit, std::function<void()> end) {
    Watchdog& dog = watchdog();
    const std::lock_guard held(dog.lock);
    if (dog.armed) return;
    watching = true;
    dog.armed = true;
    dog.expired = false;
    ++dog.call;
    dog.deadline = Clock::now() + limit;
    dog.end = std::move(end);
    dog.changed.notify_one();
}

Watch::~Watch() {
    if (!watching) return;
    Watchdog& dog = watchdog();
    const std::lock_guard held(dog.lock);
    dog.armed = false;
    dog.end = nullptr;
    dog.changed.notify_one();
}

bool Watch::expired() const {
    if (!watching) return false;
    Watchdog& dog = watchdog();
    const std::lock_guard held(dog.lock);
    return dog.expired;
}

}  // namespace vireo::odbc
