#include "platform/system/ending.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/system/folders.h"
#include "platform/system/process.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using What = RemovedAtEnding::What;

/// Each case runs in a child of the test, which the signal ends.
class EndingSignals : public testing::Test {
protected:
    EndingSignals() {
        // Many more names than one read of a folder gives.
        for (int file = 0; file < 300; ++file) folder.write("listed/file" + std::to_string(file) + ".vtm", "x");
        folder.write("listed/deeper/still/tmp1.vss", "x");
        fs::create_symlink(outside.write("precious", "keep"), folder.path("listed/link"));
        fs::create_directory_symlink(outside.path(), folder.path("listed/folder link"));
        folder.write("file", "x");
        folder.write("busy/other", "x");
        fs::create_directory(folder.path("empty"));
        folder.write("no longer listed", "x");
    }

    void listAndRaise(int signal) const {
        handleEndingSignals();
        const RemovedAtEnding tree(Path(folder.path("listed")), What::folderWithAllInIt);
        const RemovedAtEnding file(Path(folder.path("file")), What::file);
        const RemovedAtEnding busy(Path(folder.path("busy")), What::folderWhenEmpty);
        const RemovedAtEnding empty(Path(folder.path("empty")), What::folderWhenEmpty);
        { const RemovedAtEnding gone(Path(folder.path("no longer listed")), What::file); }
        raise(signal);
        std::_Exit(0);
    }

    test::ScratchFolder folder;
    test::ScratchFolder outside;
};

TEST_F(EndingSignals, RemoveWhatIsListedWithoutFollowingLinksAndEndTheProgramAsTheySay) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(listAndRaise(signal), testing::KilledBySignal(signal), "");
        EXPECT_THAT(folder.names(), testing::ElementsAre("busy", "no longer listed"));
        EXPECT_EQ(outside.read("precious"), "keep");
        folder.write("file", "x");
        fs::create_directory(folder.path("empty"));
        folder.write("listed/again", "x");
    }
}

TEST_F(EndingSignals, ThatTheProgramWasStartedToIgnoreStayIgnored) {
    const auto ignoreAndRaise = [this] {
        std::signal(SIGHUP, SIG_IGN);
        listAndRaise(SIGHUP);
    };
    EXPECT_EXIT(ignoreAndRaise(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(folder.path("file")));
}

TEST_F(EndingSignals, ThatReachAnotherThreadStopTheOneThatCalledForThemBeforeAnythingGoes) {
    // Enough that their removal takes a while.
    constexpr int manyFiles = 5000;
    const auto watchTheFiles = [this] {
        const Path many(folder.path("many"));
        fs::create_directory(many.native());
        for (int file = 0; file < manyFiles; ++file)
            std::ofstream((many / ("file" + std::to_string(file))).native()) << "x";
        handleEndingSignals();
        const RemovedAtEnding tree(many, What::folderWithAllInIt);
        std::thread([] { raise(SIGTERM); }).detach();
        // This thread might make them again, or a new folder, once they have gone. It watches until the signal ends
        // the process; the limit only guards against a signal that never does.
        constexpr auto watchingFor = std::chrono::minutes(2);
        for (const auto until = std::chrono::steady_clock::now() + watchingFor;
             std::chrono::steady_clock::now() < until;) {
            for (const int file : {0, manyFiles / 2, manyFiles - 1}) {
                if (!fs::exists((many / ("file" + std::to_string(file))).native())) std::_Exit(1);
            }
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(watchTheFiles(), testing::KilledBySignal(SIGTERM), "");
    EXPECT_FALSE(fs::exists(folder.path("many")));
}

TEST(TemporaryFolders, OfAnEarlierRunWithTheSameProcessIdAreAbandoned) {
    const Path mine = temporaryFolder();
    const Path earlier = mine.folder() / ("vireo-" + processTag(getpid()) + "-e4rl1r");
    fs::create_directory(earlier.native());
    std::ofstream((earlier / "tmp1.vtm").native()) << "x";
    removeAbandonedTemporaryFolders();
    EXPECT_FALSE(fs::exists(earlier.native()));
    EXPECT_TRUE(fs::is_directory(mine.native()));
}

}  // namespace
}  // namespace platform
