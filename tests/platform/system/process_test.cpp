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

TEST(Programs, CommandLinesAreSplitAtBlanksOutsideQuotes) {
    using Arguments = std::vector<std::string>;
    const std::vector<std::pair<std::string_view, Arguments>> cases = {
        {"", {}},
        {" \t ", {}},
        {"a  b\tc ", {"a", "b", "c"}},
        {R"(lp "My Letter.txt")", {"lp", "My Letter.txt"}},
        {R"(echo "" x)", {"echo", "", "x"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("say ""hi"" now")", {R"(say "hi" now)"}},
        {R"("""")", {R"(")"}},
        {R"("a""")", {R"(a")"}},
        {R"(a""b)", {"ab"}},
        {R"("open to the end)", {"open to the end"}},
        {R"(C:\Forms\ "C:\My Forms\")", {R"(C:\Forms\)", R"(C:\My Forms\)"}},
        {R"(a\"b c")", {R"(a\b c)"}},
    };
    for (const auto& [line, arguments] : cases) EXPECT_EQ(splitCommandLine(line), arguments) << line;
}

TEST(Libraries, ANameFromOutsideCannotLeaveTheProgramDirectory) {
    EXPECT_TRUE(Library::load(Path("libm.so.6")).value().symbol("cos"));
    EXPECT_FALSE(Library::loadFromProgramDirectory(Path("libm.so.6")));
    EXPECT_FALSE(Library::loadFromProgramDirectory(Path("../../lib/vireo/libvireosystem.so")));
}

}  // namespace
}  // namespace platform
