#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "fcore/object/settings/private_ini.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/programs.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// A filled form that carries its template, which the filler therefore puts in its temporary folder.
class EndingSignal : public test::FormFolder {
protected:
    void SetUp() override {
        WriteToPrivateIni("FormsSearchPath", platform::Path(folder.path()).stored());
        const Owned<Form> form = newForm(samples::Template("Carried").field("Text"));
        enter(*form, "Text", "kept");
        form->includeTemplate = true;
        ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
        platform::removeFile(path("Carried.VTM"));
    }

    /// The temporary folders that the process has made.
    static std::vector<std::string> foldersOf(pid_t process) {
        const std::string prefix = "vireo-" + platform::processTag(process) + "-";
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(temporary())) {
            if (entry.path().filename().native().starts_with(prefix)) found.push_back(entry.path());
        }
        return found;
    }

    /// Waits until the filler has extracted the template.
    static bool hasExtracted(test::Child& filler) {
        return test::eventually([&] {
                   const std::vector<std::string> folders = foldersOf(filler.id());
                   return !filler.running() || (folders.size() == 1 && fs::exists(fs::path(folders[0]) / "tmp1.vtm"));
               }) &&
               filler.running();
    }

    static fs::path temporary() { return std::getenv("TMPDIR"); }

    static std::vector<std::string> socketsIn(const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_socket()) found.push_back(entry.path());
        }
        return found;
    }

    /// A template in the forms folder, so trusted, whose new forms run `body` after they have said so in a file.
    void startScript(const std::string& body) {
        const std::string started = path("started").native();
        samples::Template("Busy")
            .field("Text")
            .script(FormScript::newForm, "Open \"" + started + "\" For Output As #1\nClose #1\n" + body)
            .write(path("Busy.VTM"));
        // A later start hands its file over to the running filler.
        EXPECT_EQ(platform::Process({test::programPath("vireoformsfiller"), path("Busy.VTM").native()}).wait(), 0);
        EXPECT_TRUE(test::eventually([&] { return fs::exists(started); }));
    }

    /// Whether the filler's own thread sleeps in its wait for events, as it does in its loop and in a message box.
    static bool waitsForEvents(test::Child& filler) {
        // The numbers of poll and ppoll on x86-64.
        constexpr std::string_view pollCalls[] = {"7 ", "271 "};
        const fs::path thread = fs::path("/proc") / std::to_string(filler.id()) / "task" / std::to_string(filler.id());
        std::string stat, call;
        std::getline(std::ifstream(thread / "stat"), stat);
        std::getline(std::ifstream(thread / "syscall"), call);
        // "pid (name) state ...", where the name may hold anything; and the number of the call that it is in.
        const size_t nameEnd = stat.rfind(')');
        const bool asleep = nameEnd != std::string::npos && stat.compare(nameEnd, 3, ") S") == 0;
        return asleep && std::ranges::any_of(pollCalls, [&](std::string_view poll) { return call.starts_with(poll); });
    }
};

TEST_F(EndingSignal, RemovesTheTemporaryFilesAndEndsAsTheSignalSaysWhateverTheFillerIsDoing) {
    const struct {
        const char* doing;
        std::string script;
        bool waitsForEvents;
    } cases[] = {
        {"waiting for the user", "", true},
        {"running a script that never ends", "Do\nLoop", false},
        {"showing a script's message box", "MessageBox \"Nobody will answer\"\nDo\nLoop", true},
    };
    for (const auto& [doing, script, waits] : cases) {
        for (const int ending : endingSignals) {
            SCOPED_TRACE(std::string(doing) + ", " + strsignal(ending));
            platform::removeFile(path("started"));
            test::Child filler({test::programPath("vireoformsfiller"), path("filled.VFM").native()});
            ASSERT_TRUE(hasExtracted(filler));
            if (!script.empty()) startScript(script);
            ASSERT_TRUE(!waits || test::eventually([&] { return waitsForEvents(filler) || !filler.running(); }));
            ASSERT_TRUE(filler.running());

            kill(filler.id(), ending);
            EXPECT_EQ(filler.endingSignal(), ending);
            EXPECT_THAT(foldersOf(filler.id()), IsEmpty());
            // Nor is the socket that a later start hands its files to.
            EXPECT_THAT(socketsIn(std::getenv("XDG_RUNTIME_DIR")), IsEmpty());
        }
    }
    // Nothing was saved or asked on the way out.
    EXPECT_EQ(shown(*openFilled(), "Text"), "kept");
}

TEST_F(EndingSignal, AtStartTheFoldersOfEndedRunsGoAndThoseOfRunningProgramsStay) {
    platform::Process ended({"true"});
    const std::string dead = platform::processTag(ended.id());
    ended.wait();
    platform::Process running({"sleep", "60"});
    const std::string living = platform::processTag(running.id());
    const std::string elsewhere = std::to_string(ended.id()) + "@elsewhere";
    const auto makeFolder = [](const std::string& name) {
        fs::create_directories(temporary() / name / "sub");
        std::ofstream(temporary() / name / "tmp1.vtm") << "template";
        std::ofstream(temporary() / name / "sub" / "tmp2.vss") << "module";
    };
    makeFolder("vireo-" + dead + "-a1B2c3");
    makeFolder("vireo-" + living + "-Living");
    makeFolder("vireo-" + dead + "-notours-of-this-name");
    makeFolder("vireo-" + elsewhere + "-a1B2c3");
    makeFolder("kept");
    fs::create_directory_symlink(temporary() / "kept", temporary() / ("vireo-" + dead + "-Linked"));

    test::Child filler({test::programPath("vireoformsfiller"), path("filled.VFM").native()});
    ASSERT_TRUE(hasExtracted(filler));
    kill(filler.id(), SIGTERM);
    EXPECT_EQ(filler.endingSignal(), SIGTERM);

    running.kill();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporary())) {
        // The test's own folders are not in question here.
        const std::string name = entry.path().filename();
        if (!name.starts_with("vt-") && !name.starts_with("vireo-" + platform::processTag(getpid()) + "-"))
            left.push_back(name);
    }
    EXPECT_THAT(left,
                UnorderedElementsAre("kept", "vireo-" + living + "-Living", "vireo-" + dead + "-Linked",
                                     "vireo-" + dead + "-notours-of-this-name", "vireo-" + elsewhere + "-a1B2c3"));
    EXPECT_TRUE(fs::exists(temporary() / "kept" / "sub" / "tmp2.vss"));
}

}  // namespace
}  // namespace vireo
