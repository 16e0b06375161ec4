#include "platform/system/process.h"

#include <gmock/gmock.h>

#include "platform/system/library.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

TEST(Programs, StartWithoutAShell) {
    const test::ScratchFolder folder;
    EXPECT_EQ(Process(splitCommandLine("touch \"two words\"  a;b $HOME"), Path(folder.path())).wait(), 0);
    EXPECT_THAT(folder.names(), testing::ElementsAre("$HOME", "a;b", "two words"));
    EXPECT_EQ(Process({"false"}).wait(), 1);
    EXPECT_EQ(Process({"no-such-program"}).failure(), Process::Failure::notFound);
}

TEST(Libraries, ANameFromOutsideCannotLeaveTheProgramDirectory) {
    EXPECT_TRUE(Library::load(Path("libm.so.6")).value().symbol("cos"));
    EXPECT_FALSE(Library::loadFromProgramDirectory(Path("libm.so.6")));
    EXPECT_FALSE(Library::loadFromProgramDirectory(Path("../../lib/vireo/libvireosystem.so")));
}

}  // namespace
}  // namespace platform
