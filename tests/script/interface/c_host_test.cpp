/*
 * Runs the C host once and compares its whole log, so the order of stops, output and results
 * counts as much as their values.
 */
#include "tests/script/interface/c_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

TEST(CHost, BindsRaisesAnEventBreaksAndSavesAModuleThatANewInterpreterRuns) {
    const test::ScratchFolder folder;
    EXPECT_STREQ(runCHost(folder.path("ticker").c_str()),
                 "compile: 0\n"
                 "event: 3\n"
                 "stopped in ONTICK at line 4\n"
                 "count 15 \n"
                 "resume: 0\n"
                 "save: 0\n"
                 "load: 0\n"
                 "count 17 \n"
                 "event: 0\n");
    // The host was given a path without an extension; the saved module is the single file left
    // behind.
    EXPECT_THAT(folder.names(), testing::ElementsAre("ticker.vso"));
}

}  // namespace
