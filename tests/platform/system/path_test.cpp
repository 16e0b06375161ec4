#include "platform/system/path.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

TEST(CodePage, EveryByteSurvivesUtf8AndWhatIsForeignBecomesAQuestionMark) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    EXPECT_EQ(fromUtf8("5 € é 日 \xC3"), "5 \x80 \xE9 ? ?");
    EXPECT_EQ(toUpper("caf\xE9 \xFF\xF7"), "CAF\xC9 \x9F\xF7");
    EXPECT_LT(collate("\xE9t\xE9", "Zoo"), 0);
}

TEST(Paths, AnyNameSurvivesBeingStored) {
    for (const char* name : {"/forms/Café.vfm", "/формы/Café 日本.vfm", "/what?/a"}) {
        EXPECT_EQ(Path::fromStored(Path(name).stored()), Path(name));
    }
    EXPECT_EQ(Path::fromStored("sub\\Caf\xE9.VTM"), Path("sub/Café.VTM"));
}

TEST(Paths, TheExactNameWinsOverAnotherCase) {
    const test::ScratchFolder folder;
    const Path lower(folder.write("Forms/order.vtm", ""));
    const Path upper(folder.write("Forms/ORDER.VTM", ""));
    const Path leave(folder.write("Forms/Leave.vtm", ""));
    EXPECT_EQ(findExisting(Path(folder.path("FORMS/order.vtm"))), lower);
    EXPECT_EQ(findExisting(upper), upper);
    EXPECT_EQ(findExisting(Path::fromStored(folder.path("forms\\LEAVE.VTM"))), leave);
    EXPECT_EQ(findExisting(Path(folder.path("forms/none.vtm"))), std::nullopt);
}

TEST(Files, APipeIsRefusedInsteadOfAwaited) {
    const test::ScratchFolder folder;
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(readFile(Path(folder.path("pipe"))), std::nullopt);
    EXPECT_FALSE(writeFile(Path(folder.path("pipe")), "x"));
}

TEST(Files, TemporaryOnesArePrivateAndGo) {
    {
        const TemporaryFile file("../secret.DSG");
        ASSERT_TRUE(writeFile(file.path(), "data"));
        EXPECT_THAT(listFolder(temporaryFolder()), testing::ElementsAre(Path("secret.DSG")));
    }
    EXPECT_THAT(listFolder(temporaryFolder()), testing::IsEmpty());
    struct stat status {};
    stat(temporaryFolder().c_str(), &status);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, 0700U);
}

}  // namespace
}  // namespace platform
