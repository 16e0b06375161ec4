#include "platform/system/files.h"
#include "script/services/file_service.h"
#include "script/services/library_service.h"
#include "script/services/sam.h"
#include "script/services/string_service.h"
#include "tests/script/script_fixture.h"

namespace test {
namespace {

using namespace vss;
using SystemServices = ScriptTest;

TEST_F(SystemServices, ARelativeNameIsLookedForAlongThePath) {
    folder.write("b/x.vso", "found");
    char name[directoryBufferSize];
    uint16_t length = 0;
    const int16_t handle = _VASFMPATHOPEN(nullptr, "X.VSO", openFlag::read, "a;b\\", name, &length);
    EXPECT_EQ(platform::Path::fromStored({name, length}).native(), "b/X.VSO");
    EXPECT_EQ(_VASFMREAD(nullptr, handle, name, sizeof name), 5);
    EXPECT_EQ(_VASFMWRITE(nullptr, handle, "x", 1), fileResult::failed);
    EXPECT_EQ(_VASFMCLOSE(nullptr, handle), fileResult::ok);
    EXPECT_EQ(_VASFMCLOSE(nullptr, handle), fileResult::failed);

    EXPECT_EQ(_VASFMPATHOPEN(nullptr, "\\x.vso", openFlag::read, "b", nullptr, nullptr), fileResult::failed);
    EXPECT_EQ(_VASFMPATHOPEN(nullptr, "x.vso", openFlag::create, "b", nullptr, nullptr), fileResult::failed);
}

TEST_F(SystemServices, OnlyRegularFilesOpenAndTheProcessKeepsItsDirectory) {
    EXPECT_EQ(_VASFMOPEN(nullptr, "/dev/zero", openFlag::read), fileResult::denied);
    EXPECT_EQ(_VASFMOPEN(nullptr, "missing", openFlag::read), fileResult::notFound);
    EXPECT_NE(platform::currentFolder(), fileService().directory());
}

TEST_F(SystemServices, ALibraryOutsideTheProgramDirectoryIsRefused) {
    EXPECT_EQ(_VASLMLOADLIB(nullptr, "libm.so.6", asset::quiet), nullptr);
    EXPECT_EQ(_VASLMLOADLIB(nullptr, "/lib/x86_64-linux-gnu/libm.so.6", asset::quiet), nullptr);
    EXPECT_THROW(_VASLMGETMOD(nullptr, "libm.so.6", asset::unrecorded), Exception);
}

TEST_F(SystemServices, TextsCompareByTheCodePage) {
    EXPECT_EQ(_VASCLSMEMCMP(nullptr, "abc", "ABC", 3), 1);
    EXPECT_EQ(_VASCLSMEMICMP(nullptr, "ab\xe9", "AB\xc9", 3), 0);
    EXPECT_EQ(_VASCLSSTRNICMP(nullptr, "ab\xe9", "AB\xc9", 3), 1);
    EXPECT_EQ(_VASCLSSTRNICMP(nullptr, "ab", "ABC", 9), -1);
    EXPECT_EQ(_VASCLSSTRICMP(nullptr, "\xe9t\xe9", "Zoo"), -1);
}

}  // namespace
}  // namespace test
