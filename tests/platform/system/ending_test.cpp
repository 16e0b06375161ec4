#include "platform/system/ending.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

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
