#include "preloader/install/preloader.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/gui/single_instance.h"
#include "platform/system/process.h"
#include "tests/support/programs.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/ui.h"

namespace vireo::install {
namespace {

using platform::Path;
using platform::Process;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// An installation disk with a plain installer script and an archive of one member.
class Preloading : public testing::Test {
protected:
    Preloading() {
        setenv("TMPDIR", temporary.path().c_str(), true);
        disk.write("Script.vss", "PRINT 1\n");
        Process({"arj", "a", "-i", "vireo001.dsk", "Script.vss"}, Path(disk.path())).wait();
        installerDoes("");
    }
    ~Preloading() override { setenv("TMPDIR", outerTemporary.c_str(), true); }

    void installerDoes(const std::string& commands) {
        disk.write("setup.sh", "#!/bin/sh\nseen=\"$1seen\"\n" + commands);
    }

    /// Later lines of a list override earlier ones.
    Path writeList(const std::string& moreLines) {
        return Path(disk.write("Install.lst",
                               "; Vireo Forms\r\nWndTitle = Setup\r\nWndMess=One moment\r\nTmpDirName=Stage\r\n"
                               "CmdLine=setup %s -x%s 100%%\r\n[FILES]\r\n SETUP.SH = Setup \r\n"
                               "[ArchiveFiles]\nSCRIPT.VSS=Main.vss\x1A[Params]\n" +
                                   moreLines));
    }

    int run(const std::string& moreLines = "") { return runPreloader(writeList(moreLines), "", true); }

    const std::string outerTemporary = std::getenv("TMPDIR");
    test::Ui ui;
    test::ScratchFolder disk;
    test::ScratchFolder temporary;
};

TEST_F(Preloading, TheInstallerFindsItsFilesWhichAreGoneAfterwards) {
    installerDoes(R"({ pwd; ls; cat Main.vss; printf '[%s]' "$2" "$3"; } > "$seen"; touch Main.vso)");
    writeList("ShowVersion=Yes");
    std::filesystem::copy(test::programPath("vireoinstall"), disk.path("install"));
    EXPECT_EQ(Process({disk.path("install"), "quiet;", "$HOME"}).wait(), 0);
    EXPECT_EQ(disk.read("seen"), temporary.path("Stage") + "\nMain.vss\nSetup\nPRINT 1\n[-xquiet; $HOME][100%]");
    EXPECT_THAT(temporary.names(), IsEmpty());
}

TEST_F(Preloading, WaitsForTheNamedProcessAndPassesOnAFailure) {
    disk.write("vireo-stage2", "#!/bin/sh\ntouch \"$1.started\"; sleep 0.5; ls > \"$1\"\n");
    installerDoes(R"(chmod +x "$1vireo-stage2"; "$1vireo-stage2" "$seen" &
                     until [ -e "$seen.started" ]; do sleep 0.05; done; exit 3)");
    EXPECT_EQ(run("DrvModName=VIREO-STAGE2"), 3);
    EXPECT_EQ(disk.read("seen"), "Main.vss\nSetup\n");
}

TEST_F(Preloading, LeavesWhatItDidNotMake) {
    temporary.write("Stage/notes.txt", "mine");
    std::filesystem::create_symlink(disk.write("precious", "keep"), temporary.path("Stage/Main.vss"));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(temporary.read("Stage/notes.txt"), "mine");
    EXPECT_EQ(disk.read("precious"), "keep");
}

TEST_F(Preloading, PassesOverAFolderThatIsALink) {
    const std::string name = Path(temporary.path()).fileName().native() + "-stage";
    std::filesystem::create_directory_symlink(disk.path(), temporary.path(name));
    installerDoes(R"(pwd > "$seen")");
    EXPECT_EQ(run("TmpDirName=" + name), 0);
    EXPECT_EQ(disk.read("seen"), "/tmp/" + name + "\n");
}

TEST_F(Preloading, AFaultyListIsRefusedBeforeAnythingIsCopied) {
    for (const char* line :
         {"WndTitle", "WndTitle=", "CmdLine=setup %s %s %s", "CmdLine=setup %n", "CmdLine=setup %", "TmpDirName=../up",
          "TmpDirSize=32768", "DrvModName=sixteen-letters!", "[Files]\nsetup.sh=..\\out"}) {
        EXPECT_NE(run(line), 0);
        EXPECT_THAT(ui.takeMessages(), ElementsAre("Initialization list file has been corrupted")) << line;
    }
    EXPECT_NE(run("Colour=blue"), 0);
    EXPECT_NE(runPreloader(Path("/none.lst"), "", true), 0);
    EXPECT_THAT(ui.takeMessages(), ElementsAre("Cannot access required Install initialization file: /none.lst"));
    EXPECT_THAT(temporary.names(), IsEmpty());
}

TEST_F(Preloading, AMissingOrDamagedFileFailsAndLeavesNothing) {
    std::string damaged = disk.read("vireo001.dsk");
    damaged[damaged.size() - 6] ^= 1;
    disk.write("bad.dsk", damaged);
    for (const char* line : {"ArchiveName=bad.dsk", "ArchiveName=none.dsk", "[ArchiveFiles]\nother=other",
                             "[Files]\nother=other", "CmdLine=other"}) {
        EXPECT_NE(run(line), 0);
        EXPECT_THAT(ui.takeMessages(), ElementsAre("Install Initialization Failure")) << line;
        EXPECT_THAT(temporary.names(), IsEmpty());
    }
}

TEST_F(Preloading, AnEndingSignalEndsTheInstallerAndTakesAwayWhatWasPutInPlace) {
    installerDoes(R"(for signal in TERM INT HUP; do trap "echo $signal > '$seen'; exit 1" $signal; done
                     touch "$seen.started"; for tick in $(seq 1200); do sleep 0.05; done)");
    writeList("");
    std::filesystem::copy(test::programPath("vireoinstall"), disk.path("install"));
    for (const auto& [signal, name] : {std::pair(SIGTERM, "TERM"), {SIGINT, "INT"}, {SIGHUP, "HUP"}}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(disk.path("seen"));
        std::filesystem::remove(disk.path("seen.started"));
        test::Child preloader({disk.path("install")});
        ASSERT_TRUE(test::eventually([&] { return std::filesystem::exists(disk.path("seen.started")); }));
        kill(preloader.id(), signal);
        EXPECT_EQ(preloader.endingSignal(), signal);
        EXPECT_THAT(temporary.names(), IsEmpty());
        const std::string seen = std::string(name) + "\n";
        EXPECT_TRUE(test::eventually([&] { return disk.read("seen") == seen; }));
    }
}

TEST_F(Preloading, TakesAwayWhatAKilledRunLeftOnceItAndItsInstallerHaveEnded) {
    const auto recordOfAnEndedRun = [this](const std::string& lines) {
        Process ended({"true"});
        ended.wait();
        const std::string name = "vireoinstall-" + platform::processTag(ended.id()) + ".staged";
        temporary.write(name, lines);
        return name;
    };
    Process installer({"sleep", "60"});
    temporary.write("Old/Main.vss", "PRINT 1");
    temporary.write("Old/main.VSO", "compiled");
    temporary.write("Old/notes.txt", "mine");
    recordOfAnEndedRun("folder Old\nfile Main.vss\nfile Setup\n");
    temporary.write("Busy/Setup", "#!/bin/sh");
    const std::string busy =
        recordOfAnEndedRun("folder Busy\nfile Setup\ninstaller " + platform::processTag(installer.id()) + "\n");
    temporary.write("Far/Setup", "#!/bin/sh");
    const std::string far = recordOfAnEndedRun("folder ../Far\nfile Setup\n");

    EXPECT_EQ(run(), 0);
    EXPECT_THAT(temporary.names(), UnorderedElementsAre("Busy", "Far", "Old", busy, far));
    EXPECT_EQ(temporary.read("Old/notes.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(temporary.path("Old/Main.vss")));
    EXPECT_FALSE(std::filesystem::exists(temporary.path("Old/main.VSO")));
    installer.kill();
}

TEST_F(Preloading, StagesInAFolderOfItsOwnWhileAKilledRunsInstallerStillWorks) {
    Process killed({"true"});
    killed.wait();
    Process installer({"sleep", "60"});
    temporary.write("Stage/Setup", "the other installer");
    const std::string record = "vireoinstall-" + platform::processTag(killed.id()) + ".staged";
    temporary.write(record, "folder Stage\nfile Setup\ninstaller " + platform::processTag(installer.id()) + "\n");
    installerDoes(R"({ pwd; ls; } > "$seen")");

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(disk.read("seen"), temporary.path("Stage-2") + "\nMain.vss\nSetup\n");
    EXPECT_THAT(temporary.names(), UnorderedElementsAre("Stage", record));
    EXPECT_EQ(temporary.read("Stage/Setup"), "the other installer");
    installer.kill();
}

TEST_F(Preloading, RunsOnlyOnceAtATime) {
    const platform::SingleInstance first("vireoinstall");
    EXPECT_NE(run(), 0);
    EXPECT_EQ(ui.takeMessage(), "Only one copy of Vireo Install can be run at a time");
}

}  // namespace
}  // namespace vireo::install
