/*
 * Checks that a watched call can still ask whether its limit has passed while the watch's end
 * action is running, and that leaving the watch's scope waits for that action.
 */
#include "fquery/odbc/watchdog.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using vireo::odbc::Watch;

TEST(Watchdog, AnEndThatWaitsForTheCallLeavesTheCallFreeToAskAndTheWatchWaitsForTheEnd) {
    std::mutex lock;
    std::condition_variable told;
    bool callSawTheLimit = false;
    bool endSawTheCall = false;
    std::atomic<bool> ended = false;
    {
        // As a driver's cancel waits for the call that it cancels.
        const Watch watch(10ms, [&] {
            std::unique_lock held(lock);
            // Waiting releases the lock, so the call can set the flag. If expired() answered only
            // after this action, the wait would last its full 60 seconds and return false.
            endSawTheCall = told.wait_for(held, 60s, [&] { return callSawTheLimit; });
            ended = true;
        });
        while (!watch.expired()) {
        }
        const std::lock_guard held(lock);
        callSawTheLimit = true;
        told.notify_one();
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(endSawTheCall);
}

}  // namespace
}  // namespace test
