#include "platform/system/settings.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

TEST(SettingsFile, ChangesKeepWhatTheUserWrote) {
    const test::ScratchFolder folder;
    const Path file(
        folder.write("a.ini", "; mine\n[Main]\r\n Files = 3 forms\nsCurrency=€\nEmpty=\n\n[Other]\nFiles=9\n"));
    const Settings main(file, "MAIN");
    EXPECT_EQ(main.number("files", 0), 3);
    EXPECT_EQ(main.text("sCurrency"), "\x80");
    EXPECT_EQ(main.text("Empty", "default"), "");
    EXPECT_EQ(main.text("Missing", "default"), "default");

    EXPECT_TRUE(main.set("Files", 12));
    EXPECT_TRUE(main.set("Blank", " "));
    EXPECT_TRUE(main.remove("Empty"));
    EXPECT_TRUE(Settings(file, "New").set("Name", "a\n[Main]"));
    EXPECT_EQ(main.text("Blank"), " ");
    EXPECT_EQ(folder.read("a.ini"),
              "; mine\n[Main]\r\nFiles=12\nsCurrency=€\nBlank=\" \"\n\n[Other]\nFiles=9\n\n[New]\nName=a [Main]\n");
}

}  // namespace
}  // namespace platform
