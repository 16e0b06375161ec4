#include "fquery/odbc/threads.h"

#include <chrono>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "fquery/odbc/watchdog.h"

namespace test {
namespace {

using namespace vireo::odbc;

/// Where the system gives no more threads, as under a limit on a user's processes, a call is watched by nothing and
/// runs on the calling thread, and the program still takes the signals that end it.
[[noreturn]] void callWithoutThreads() {
    constexpr uid_t nobody = 65534;
    // The limit does not bind the administrator.
    if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);

    setWaiting({[] { return true; }, [] { return true; }});
    const auto call = [] { return 7; };
    bool givenUp = true;
    int result = 0;
    {
        const Watch watch(std::chrono::seconds(1), [] {});
        result = runWaiting(DriverCall(call), {[] { return false; }, [] {}}, givenUp);
    }
    if (result != 7 || givenUp) _exit(4);
    kill(getpid(), SIGTERM);
    // The signal is blocked.
    _exit(0);
}

TEST(DriverThreads, WithoutThreadsACallRunsWhereItIsMadeAndTheProgramStillEndsBySignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(callWithoutThreads(), testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace test
