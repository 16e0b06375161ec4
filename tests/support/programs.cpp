#include "tests/support/programs.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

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

}  // namespace test
