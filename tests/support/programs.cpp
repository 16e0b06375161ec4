/*
 * Starts other programs and waits for them, or for a condition that is tried about every 10 ms for
 * a minute. A Child keeps its process id, 0 after a failed start, and the wait status once running
 * has collected it.
 */
#include "tests/support/programs.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/system/process.h"

namespace test {

bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void runIn(const std::string& folder, std::string_view commandLine) {
    EXPECT_EQ(platform::Process(platform::splitCommandLine(commandLine), platform::Path(folder)).wait(), 0)
        << commandLine;
}

Child::Child(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    // Ignored signals stay ignored across an exec, so all are put back to their default action.
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (posix_spawnp(&pid, pointers[0], nullptr, &attributes, pointers.data(), environ) != 0) pid = 0;
    posix_spawnattr_destroy(&attributes);
    EXPECT_NE(pid, 0) << arguments[0] << " does not start";
}

Child::~Child() {
    if (pid == 0 || !running()) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool Child::running() {
    int ended = 0;
    // The system reports an end just once, so the status is kept and waitpid is not asked again.
    if (pid != 0 && !status && waitpid(pid, &ended, WNOHANG) == pid) status = ended;
    return pid != 0 && !status;
}

int Child::endingSignal() {
    eventually([&] { return !running(); });
    // An exit with 143 gives 0, while death by SIGTERM gives 15.
    return status && WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
}

}  // namespace test
