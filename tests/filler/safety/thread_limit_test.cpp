#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "platform/system/process.h"
#include "samples/template_builder.h"
#include "tests/support/programs.h"
#include "tests/support/scratch_folder.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;

/// A user of this test's own, whose processes are counted apart from every other's.
uid_t userOfThisTest() {
    constexpr uid_t firstUnusedUser = 3'000'000'000;
    return firstUnusedUser + static_cast<uid_t>(getpid());
}

/// What the filler leaves in a folder of the test's home.
std::vector<std::string> leftIn(const char* variable, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(std::getenv(variable))) {
        const std::string name = entry.path().filename();
        if (name.starts_with(prefix) && !entry.is_regular_file()) found.push_back(name);
    }
    return found;
}

/// Starts the filler on the arguments, once the test's home is handed over to it. Root may start threads beyond any
/// limit, so the filler runs as a plain user who may have one process, itself.
test::Child startWithoutThreads(const std::vector<std::string>& arguments = {}) {
    const std::string user = std::to_string(userOfThisTest());
    const fs::path home = fs::path(std::getenv("HOME")).parent_path();
    for (const auto& folder : fs::recursive_directory_iterator(home))
        EXPECT_EQ(chown(folder.path().c_str(), userOfThisTest(), userOfThisTest()), 0) << folder.path();
    EXPECT_EQ(chown(home.c_str(), userOfThisTest(), userOfThisTest()), 0);
    std::vector<std::string> command = {"prlimit",
                                        "--nproc=1",
                                        "setpriv",
                                        "--reuid=" + user,
                                        "--regid=" + user,
                                        "--clear-groups",
                                        test::programPath("vireoformsfiller")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::Child(command);
}

TEST(ThreadLimit, AFillerThatCanStartNoThreadStillStartsAndASignalEndsItWithNothingLeft) {
    test::Child filler = startWithoutThreads();

    // The socket that a later start hands its files to is made once the application has started, its fonts with it.
    ASSERT_TRUE(
        test::eventually([&] { return !filler.running() || !leftIn("XDG_RUNTIME_DIR", "VireoForms").empty(); }));
    ASSERT_TRUE(filler.running());

    kill(filler.id(), SIGTERM);
    EXPECT_EQ(filler.endingSignal(), SIGTERM);
    EXPECT_THAT(leftIn("XDG_RUNTIME_DIR", "VireoForms"), testing::IsEmpty());
    EXPECT_THAT(leftIn("TMPDIR", "vireo-" + platform::processTag(filler.id())), testing::IsEmpty());
}

TEST(ThreadLimit, AFillerThatCanStartNoThreadStillReadsADatabaseAndASignalEndsIt) {
    // A template in the forms folder, so trusted, whose new forms read the sample database and say what they found.
    const fs::path forms = fs::path(std::getenv("HOME")) / "forms";
    fs::create_directory(forms);
    WriteToPrivateIni("FormsSearchPath", platform::Path(forms).stored());
    const fs::path found = forms / "found";
    samples::Template("Reads")
        .field("Text")
        .script(FormScript::newForm,
                "Dim Samples As New DB(\"Vireo Samples\")\nDim R As DBRecords\n"
                "Set R = Samples.executesql(\"SELECT 1\")\nOpen \"" +
                    found.native() + "\" For Output As #1\nPrint #1, R.Count\nClose #1")
        .write(platform::Path(forms / "Reads.VTM"));
    test::Child filler = startWithoutThreads({forms / "Reads.VTM"});

    ASSERT_TRUE(test::eventually([&] { return !filler.running() || fs::exists(found); }));
    ASSERT_TRUE(filler.running());
    const auto contents = [&] {
        std::ifstream file(found);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_TRUE(test::eventually([&] { return contents() == " 1 \r\n"; })) << contents();
    kill(filler.id(), SIGTERM);
    EXPECT_EQ(filler.endingSignal(), SIGTERM);
}

}  // namespace
}  // namespace vireo
