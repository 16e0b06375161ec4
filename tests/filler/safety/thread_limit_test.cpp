#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "platform/gui/application.h"
#include "platform/system/folders.h"
#include "platform/system/process.h"
#include "platform/system/threads.h"
#include "samples/template_builder.h"
#include "tests/support/programs.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/x_server.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;
using test::XServer;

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

struct Limited {
    /// How many processes the user may have, the filler among them.
    int processes = 1;
    /// Variables of the filler's environment, as in "DISPLAY=:3", besides the test's.
    std::vector<std::string> environment;
    /// Where the filler writes its messages.
    std::string messages = "/dev/null";
};

/// Starts the filler on the arguments, once the test's home is handed over to it. Root may start threads beyond any
/// limit, so the filler runs as a plain user who may have so many processes, itself one of them.
test::Child startWithLimit(const Limited& limit, const std::vector<std::string>& arguments = {}) {
    const std::string user = std::to_string(userOfThisTest());
    const fs::path home = fs::path(std::getenv("HOME")).parent_path();
    for (const auto& folder : fs::recursive_directory_iterator(home))
        EXPECT_EQ(chown(folder.path().c_str(), userOfThisTest(), userOfThisTest()), 0) << folder.path();
    EXPECT_EQ(chown(home.c_str(), userOfThisTest(), userOfThisTest()), 0);
    std::vector<std::string> command = {"sh",
                                        "-c",
                                        R"(exec "$@" 2>"$0")",
                                        limit.messages,
                                        "prlimit",
                                        "--nproc=" + std::to_string(limit.processes),
                                        "setpriv",
                                        "--reuid=" + user,
                                        "--regid=" + user,
                                        "--clear-groups",
                                        "env"};
    command.insert(command.end(), limit.environment.begin(), limit.environment.end());
    command.push_back(test::programPath("vireoformsfiller"));
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::Child(command);
}

test::Child startWithoutThreads(const std::vector<std::string>& arguments = {}) {
    return startWithLimit({}, arguments);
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

/// What the filler wrote to its error output.
std::string messagesIn(const std::string& file) {
    std::ifstream said(file);
    return std::string(std::istreambuf_iterator<char>(said), {});
}

TEST(ThreadLimit, OnADesktopTheFillerEitherWorksOrSaysAtOnceInAWindowAndOnItsErrorOutputThatItHasTooFewThreads) {
    const XServer desktop(XServer::Manager::openbox);
    ASSERT_NE(desktop.display, ":");
    const std::string messages = fs::path(std::getenv("TMPDIR")) / "messages";
    const auto said = [&] { return messagesIn(messages); };
    const struct {
        int processes;
        const char* spare;
    } limits[] = {{1, "none"},
                  {2, "only 1"},
                  {3, "only 2"},
                  // The least that it works with, and the least that leaves it all it may start.
                  {1 + platform::threadsForDesktop, nullptr},
                  {1 + platform::plentyOfThreads(), nullptr}};
    for (const auto& [processes, spare] : limits) {
        SCOPED_TRACE(processes);
        // The leak checker would need a thread of its own at the end.
        test::Child filler =
            startWithLimit({processes,
                            {"DISPLAY=" + desktop.display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"},
                            messages});
        const char* firstWindow = spare ? "Vireo Forms" : "Open Form";
        ASSERT_TRUE(test::eventually([&] { return !filler.running() || desktop.focusIn(firstWindow); })) << said();
        ASSERT_TRUE(filler.running()) << said();
        if (!spare) {
            // The dialog of New Form, shown at the start, takes the key that closes it.
            desktop.key("Escape");
            EXPECT_TRUE(test::eventually([&] { return !desktop.shows("Open Form"); }));
            EXPECT_TRUE(filler.running());
            kill(filler.id(), SIGTERM);
            EXPECT_EQ(filler.endingSignal(), SIGTERM);
            continue;
        }
        // A terminal has the line while the window waits for its OK.
        EXPECT_THAT(said(), testing::HasSubstr("Vireo Forms cannot start: it needs 4 more threads to show its windows, "
                                               "and the system lets this user start " +
                                               std::string(spare) + "."));
        desktop.key("Return");
        EXPECT_EQ(filler.endingSignal(), 0);
        EXPECT_FALSE(filler.running());
        EXPECT_FALSE(desktop.shows("Vireo Forms"));
    }
}

TEST(ThreadLimit, ALaterStartThatMayStartTooFewThreadsForWindowsStillHandsItsFileOver) {
    const XServer desktop;
    ASSERT_NE(desktop.display, ":");
    // Room for the later start itself, and for fewer threads than windows need.
    const int processes = 1 + platform::threadsForDesktop + 2;
    const std::vector<std::string> onDesktop = {"DISPLAY=" + desktop.display, "QT_QPA_PLATFORM=xcb",
                                                "ASAN_OPTIONS=detect_leaks=0"};
    const std::string firstSaid = fs::path(std::getenv("TMPDIR")) / "first";
    test::Child first = startWithLimit({processes, onDesktop, firstSaid});
    ASSERT_TRUE(test::eventually([&] { return !first.running() || desktop.focusIn("Open Form"); }));
    ASSERT_TRUE(first.running()) << messagesIn(firstSaid);
    desktop.key("Escape");
    ASSERT_TRUE(test::eventually([&] { return !desktop.shows("Open Form"); }));

    const std::string messages = fs::path(std::getenv("TMPDIR")) / "messages";
    test::Child later = startWithLimit({processes, onDesktop, messages},
                                       {(platform::programDirectory() / "Expense Report.VTM").native()});
    EXPECT_EQ(later.endingSignal(), 0);
    EXPECT_FALSE(later.running());
    EXPECT_EQ(messagesIn(messages), "");
    EXPECT_TRUE(test::eventually([&] { return desktop.shows(R"(Vireo Forms - \[Untitled\])"); }));
    kill(first.id(), SIGTERM);
    EXPECT_EQ(first.endingSignal(), SIGTERM) << messagesIn(firstSaid);
}

TEST(ThreadLimit, ALaterStartThatMayStartTooFewThreadsForWindowsShowsAtOnceThatItWaitsForAFillerThatDoesNotAnswer) {
    const XServer desktop(XServer::Manager::openbox);
    ASSERT_NE(desktop.display, ":");
    const int processes = 1 + platform::threadsForDesktop + 2;
    const std::vector<std::string> onDesktop = {"DISPLAY=" + desktop.display, "QT_QPA_PLATFORM=xcb",
                                                "ASAN_OPTIONS=detect_leaks=0"};
    const std::string form = (platform::programDirectory() / "Expense Report.VTM").native();
    test::Child first = startWithLimit({processes, onDesktop}, {form});
    ASSERT_TRUE(test::eventually([&] { return !first.running() || desktop.shows(R"(Vireo Forms - \[Untitled\])"); }));
    // It takes the connection, and never answers.
    kill(first.id(), SIGSTOP);

    const std::string messages = fs::path(std::getenv("TMPDIR")) / "messages";
    test::Child later = startWithLimit({processes, onDesktop, messages}, {form});
    ASSERT_TRUE(test::eventually([&] { return !later.running() || desktop.focusIn("Vireo Forms"); }));
    EXPECT_TRUE(later.running());
    // Stop Waiting has the keyboard.
    desktop.key("Return");
    EXPECT_EQ(later.endingSignal(), 0);
    EXPECT_FALSE(desktop.shows("Vireo Forms"));
    EXPECT_THAT(messagesIn(messages), testing::HasSubstr("Vireo Forms is running already, but does not answer.\n"));
    kill(first.id(), SIGCONT);
    kill(first.id(), SIGTERM);
    EXPECT_EQ(first.endingSignal(), SIGTERM);
}

}  // namespace
}  // namespace vireo
