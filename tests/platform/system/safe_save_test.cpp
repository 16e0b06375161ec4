#include "platform/system/safe_save.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;

class SafeSaving : public testing::Test {
protected:
    ~SafeSaving() override { SafeSave::calls = realCalls; }

    SafeSave begin(std::string_view name = "a.vfm") { return {Path(folder.path(name)), "_TEMP_.VFT"}; }

    const SafeSave::Calls realCalls = SafeSave::calls;
    test::ScratchFolder folder;
    const std::string target = folder.write("a.vfm", "old");
};

int diskFull() {
    errno = ENOSPC;
    return -1;
}

TEST_F(SafeSaving, AFailureAtAnyStepKeepsTheOldFile) {
    static int writesLeft;
    const auto saveFails = [&](SafeSave::Calls calls) {
        SafeSave::calls = calls;
        EXPECT_FALSE(begin().commit("newer"));
        EXPECT_EQ(folder.read("a.vfm"), "old");
        EXPECT_THAT(folder.names(), ElementsAre("a.vfm"));
    };
    const auto oneByteAtATime = [](int file, const void* data, size_t) -> ssize_t {
        return writesLeft-- > 0 ? write(file, data, 1) : diskFull();
    };
    const auto [realWrite, realSync, realClose, realRename] = realCalls;
    for (int goodWrites = 0; goodWrites < 5; ++goodWrites) {
        writesLeft = goodWrites;
        saveFails({oneByteAtATime, realSync, realClose, realRename});
    }
    saveFails({realWrite, [](int) { return diskFull(); }, realClose, realRename});
    saveFails({realWrite, realSync, [](int file) { return close(file) + diskFull(); }, realRename});
    saveFails({realWrite, realSync, realClose, [](const char*, const char*) { return diskFull(); }});

    writesLeft = 5;
    SafeSave::calls = {oneByteAtATime, realSync, realClose, realRename};
    EXPECT_TRUE(begin().commit("newer"));
    EXPECT_EQ(folder.read("a.vfm"), "newer");
}

TEST_F(SafeSaving, FollowsALinkAndKeepsThePermissions) {
    chmod(target.c_str(), 0640);
    ASSERT_EQ(symlink("a.vfm", folder.path("link.vfm").c_str()), 0);
    EXPECT_TRUE(begin("link.vfm").commit("new"));
    EXPECT_EQ(folder.read("a.vfm"), "new");
    struct stat status {};
    stat(target.c_str(), &status);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, 0640U);
}

TEST_F(SafeSaving, RefusesAReadOnlyTarget) {
    chmod(target.c_str(), 0444);
    EXPECT_FALSE(begin().isOpen());
}

TEST_F(SafeSaving, RemovesLeftoversAndNeverWritesThroughOne) {
    const std::string victim = folder.write("victim", "precious");
    ASSERT_EQ(symlink(victim.c_str(), folder.path("_TEMP_.VFT").c_str()), 0);
    EXPECT_TRUE(begin().commit("new"));
    EXPECT_EQ(folder.read("victim"), "precious");

    folder.write("_TEMP_.VFT", "from a crash");
    EXPECT_TRUE(begin().commit("newer"));
    EXPECT_THAT(folder.names(), ElementsAre("a.vfm", "victim"));
}

TEST_F(SafeSaving, TwoSavesInOneFolderStayApart) {
    SafeSave first = begin();
    SafeSave second = begin("b.vfm");
    EXPECT_THAT(folder.names(), ElementsAre("_TEMP_.VFT", "_TEMP_.VFT.1", "a.vfm"));
    EXPECT_TRUE(second.commit("two"));
    EXPECT_TRUE(first.commit("one"));
    EXPECT_EQ(folder.read("a.vfm") + folder.read("b.vfm"), "onetwo");
}

}  // namespace
}  // namespace platform
