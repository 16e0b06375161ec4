#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/system/process.h"
#include "tests/support/programs.h"
#include "tests/support/scratch_folder.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;

/// A user of this test's own, whose processes are counted apart from every other's.
uid_t userOfThisTest() {
    constexpr uid_t firstUnusedUser = 3'000'000'000;
    return firstUnusedUser + static_cast<uid_t>(getpid());
}

/// What the filler leaves in a folder of the test's home.
std::vector<std::string> leftIn(const char* variable, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(std::getenv(variable))) {
        const std::string name = entry.path().filename();
        if (name.starts_with(prefix) && !entry.is_regular_file()) found.push_back(name);
    }
    return found;
}

TEST(ThreadLimit, AFillerThatCanStartNoThreadStillStartsAndASignalEndsItWithNothingLeft) {
    // Root may start threads beyond any limit, so the filler runs as a plain user who may have one process, itself.
    const std::string user = std::to_string(userOfThisTest());
    const fs::path home = fs::path(std::getenv("HOME")).parent_path();
    for (const auto& folder : fs::recursive_directory_iterator(home))
        ASSERT_EQ(chown(folder.path().c_str(), userOfThisTest(), userOfThisTest()), 0) << folder.path();
    ASSERT_EQ(chown(home.c_str(), userOfThisTest(), userOfThisTest()), 0);
    test::Child filler({"prlimit", "--nproc=1", "setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups",
                        test::programPath("vireoformsfiller")});

    // The socket that a later start hands its files to is made once the application has started, its fonts with it.
    ASSERT_TRUE(
        test::eventually([&] { return !filler.running() || !leftIn("XDG_RUNTIME_DIR", "VireoForms").empty(); }));
    ASSERT_TRUE(filler.running());

    kill(filler.id(), SIGTERM);
    EXPECT_EQ(filler.endingSignal(), SIGTERM);
    EXPECT_THAT(leftIn("XDG_RUNTIME_DIR", "VireoForms"), testing::IsEmpty());
    EXPECT_THAT(leftIn("TMPDIR", "vireo-" + platform::processTag(filler.id())), testing::IsEmpty());
}

}  // namespace
}  // namespace vireo
