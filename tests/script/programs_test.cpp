// Runs the scripts in programs/. Each comment that begins with '> is the next line of output; runs of blanks count
// as one.

#include <sstream>

#include "platform/system/files.h"
#include "tests/script/script_fixture.h"

namespace test {
namespace {

platform::Path programsFolder() {
    return platform::Path(sourcePath("tests/script/programs"));
}

std::vector<std::string> programNames() {
    std::vector<std::string> names;
    for (const platform::Path& file : platform::listFolder(programsFolder())) names.push_back(file.stem().native());
    return names;
}

/// What follows the mark in each line that has it.
std::string linesAfter(std::string_view mark, const std::string& text) {
    std::string result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(mark) == std::string::npos) continue;
        std::istringstream words(line.substr(line.find(mark) + mark.size()));
        for (std::string word; words >> word;) result += word + ' ';
        result += '\n';
    }
    return result;
}

class Program : public ScriptTest, public testing::WithParamInterface<std::string> {};

TEST_P(Program, PrintsWhatItsCommentsSay) {
    const std::string source = platform::readFile(programsFolder() / (GetParam() + ".vss")).value();
    EXPECT_EQ(linesAfter("", run(source)), linesAfter("'>", source));
}

INSTANTIATE_TEST_SUITE_P(Language, Program, testing::ValuesIn(programNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
