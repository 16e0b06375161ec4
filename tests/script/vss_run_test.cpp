#include <gtest/gtest.h>

#include "platform/system/process.h"
#include "tests/support/scratch_folder.h"

namespace test {
namespace {

TEST(VssRun, OutputErrorsAndStatusTellHowTheScriptEnded) {
    const struct {
        const char* source;
        int status;
        const char* output;
        const char* errors;
    } cases[] = {
        {"SUB Main\nPRINT \"\xe9\"\nEND SUB\nPRINT 1 + 1;", 0, " 2 \xc3\xa9\n", ""},
        {"SUB Main\nPRINT \"before\"\nERROR 53\nEND SUB", 1, "before\n", "MAIN+3: File not found\n"},
        {"\nDIM a, a", 2, "", "SCRIPT:2: Name previously declared: A\n"},
    };
    for (const auto& entry : cases) {
        const ScratchFolder folder;
        folder.write("script.vss", entry.source);
        platform::Process run({"sh", "-c", "\"$0\" script.vss >output 2>errors", programPath("vss-run")},
                              platform::Path(folder.path()));
        EXPECT_EQ(run.wait(), entry.status) << entry.source;
        EXPECT_EQ(folder.read("output"), entry.output);
        EXPECT_EQ(folder.read("errors"), entry.errors);
    }
}

}  // namespace
}  // namespace test
