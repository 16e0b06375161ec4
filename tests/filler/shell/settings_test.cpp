/*
 * Checks what the program keeps in its settings and shows in its menus and its Preferences dialog,
 * mainly by changing something, restarting and looking again. One helper works in the dialog and
 * confirms it with OK, another reads the recent files out of the menu. For writes that fail, a
 * guard object lowers the file size limit of the whole process for as long as it lives. The last
 * tests cover settings outside the program's own file: where the ID file comes from and how a
 * listed application is started.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "fcore/object/settings/private_ini.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/form/form_files.h"
#include "filler/document/host/application.h"
#include "platform/gui/frame_window.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;

constexpr int beepBox = 1007, recentFiles = 1011, formDirectory = 1013, idFile = 1014, searchPath = 1017;

/// A disk that is full as far as this process is concerned: the system refuses every write into a file.
class FullDisk {
public:
    // Past the limit the system sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the program can handle.
    FullDisk() : formerHandler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former);
        rlimit none = former;
        // Only the soft limit drops. The hard limit stays, since without privileges it could not
        // be raised again.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler does. The other way round, a write in between
        // would end the process.
        setrlimit(RLIMIT_FSIZE, &former);
        signal(SIGXFSZ, formerHandler);
    }

private:
    rlimit former{};
    sighandler_t formerHandler;
};

class Settings : public test::FillerTest {
protected:
    std::vector<std::string> recentEntries() {
        std::vector<std::string> texts;
        // Menu items without a file are missing from the menu rather than empty, so the result is
        // as long as the list shown.
        for (int id = command::firstRecentFile; id <= command::lastRecentFile; ++id) {
            if (const platform::MenuItem* item = app.frame().menu()->find(id)) texts.push_back(item->text);
        }
        return texts;
    }

    void preferences(const std::function<void(platform::Dialog&)>& work) {
        // Capturing by reference is enough here, as the dialog opens and closes within the pick
        // below.
        app.onDialog("FILLERPREFERENCES", [&](platform::Dialog& dialog) {
            work(dialog);
            app.clickButton(dialog, "OK");
        });
        app.pick(command::preferences);
    }
};

TEST_F(Settings, RecentFilesKeepTheirOrderAndTheirCaseOverARestart) {
    app.newForm(Template("Memo").field("Text"));
    // Six names for a list of five, so the oldest falls out. They mix upper and lower case and
    // hold an ampersand, which the menu has to double to show it as a character.
    for (const char* name : {"Old.VFM", "a.VFM", "B.VFM", "R&D.VFM", "d.VFM", "e.VFM"}) app.saveAs(name);
    app.restart();
    EXPECT_THAT(recentEntries(), ElementsAre("&1 e.VFM", "&2 d.VFM", "&3 R&&D.VFM", "&4 B.VFM", "&5 a.VFM"));

    // The fourth entry is B.VFM. Opening it moves it to the top and pushes the three before it
    // down by one, while a.VFM stays last.
    app.pick(command::firstRecentFile + 3);
    EXPECT_THAT(app.titles(), ElementsAre("B.VFM"));
    EXPECT_THAT(recentEntries(), ElementsAre("&1 B.VFM", "&2 e.VFM", "&3 d.VFM", "&4 R&&D.VFM", "&5 a.VFM"));

    platform::removeFile(app.path("e.VFM"));
    // After the move, e.VFM stands second. Its file is gone by now, so choosing it must give the
    // message.
    app.pick(command::firstRecentFile + 1);
    EXPECT_EQ(app.takeMessage(), "Unable to open " + app.path("e.VFM").text() + ".");
}

TEST_F(Settings, NumberOfRecentFilesIsHeldToItsRange) {
    // Eight files are stored, more than the menu ever shows, so that the stored number alone
    // decides the length.
    for (int index = 0; index < 8; ++index) WriteToPrivateIni("File" + std::to_string(index), "/forms/x.vfm");
    for (const auto& [stored, shown] : {std::pair{-1, 0}, {2, 2}, {99, 5}}) {
        WriteToPrivateIni("Files", stored);
        app.restart();
        EXPECT_EQ(std::ssize(recentEntries()), shown);
        EXPECT_FALSE(app.frame().menu()->find(command::lastRecentFile + 1));
        // With no files to list, the File menu must not end in the separator that would set them
        // off.
        EXPECT_FALSE(app.frame().menu()->items.front().popup->items.back().isSeparator());
    }
}

TEST_F(Settings, WrongPreferenceBeepsAndGetsTheKeyboard) {
    // One past the largest number of files, a word for a number, a folder in place of a file, a
    // missing folder, and a search path of which only the second part is wrong.
    const std::pair<int, std::string> cases[] = {
        {recentFiles, "6"},
        {recentFiles, "two"},
        {idFile, app.folder.path()},
        {formDirectory, "/no/such/folder"},
        {searchPath, app.folder.path() + ";/no/such/folder"},
    };
    preferences([&](platform::Dialog& dialog) {
        for (const auto& [id, wrong] : cases) {
            const std::string before = dialog[id].text();
            app.fill(dialog[id], wrong);
            app.clickButton(dialog, "OK");
            EXPECT_EQ(app.takeBeeps(), 1) << wrong;
            EXPECT_TRUE(dialog[id].hasFocus()) << wrong;
            // The good value goes back in, so that the next case has one wrong field and the last
            // OK closes the dialog.
            app.fill(dialog[id], before);
        }
    });
}

TEST_F(Settings, PreferencesKeepTheirCaseAndLastOverARestart) {
    const std::string key = app.folder.write("MixedCase/user.p12", "key");
    const std::string mixed = app.folder.path("MixedCase");
    preferences([&](platform::Dialog& dialog) {
        app.fill(dialog[formDirectory], mixed);
        // The empty part between the two semicolons must come back too, as the path is compared
        // character by character.
        app.fill(dialog[searchPath], mixed + ";;" + app.folder.path());
        app.fill(dialog[idFile], key);
        app.click(dialog[beepBox]);
    });
    app.restart();
    EXPECT_EQ(_FORMSDIRECTORY.native(), mixed);
    EXPECT_EQ(_FORMSEARCHPATH, mixed + ";;" + app.folder.path());
    EXPECT_EQ(GETQUORINIDFILE().native(), key);
    // Beeping is on until the box is clicked, so the click turned it off and the restart kept it
    // that way.
    EXPECT_FALSE(GetBeepOnError());
}

TEST_F(Settings, PreferencesShowAndKeepTheStoredFormDirectoryAfterAFileOpenedElsewhere) {
    const std::string own = app.folder.path("Own");
    ASSERT_TRUE(platform::makeFolders(platform::Path(own)));
    ASSERT_TRUE(platform::makeFolders(app.path("Elsewhere")));
    const std::string key = app.folder.write("user.id", "key");
    app.newForm(Template("Memo").field("Text"));
    // Saving in another folder must not make that folder the form directory, neither in the dialog
    // nor in the settings.
    app.saveAs(app.path("Elsewhere/memo.VFM").text());
    app.pick(command::closeForm);

    // With nothing stored, the program directory is shown and stays unstored.
    preferences([&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[formDirectory].text(), platform::programDirectory().stored());
        app.fill(dialog[idFile], key);
    });
    // The dialog was closed with OK while it showed a default. Storing that default would tie the
    // user to a folder that was never chosen.
    EXPECT_EQ(ReadFromPrivateIni("FormDirectory"), std::nullopt);
    EXPECT_EQ(GETQUORINIDFILE().native(), key);

    preferences([&](platform::Dialog& dialog) { app.fill(dialog[formDirectory], own); });
    app.openForm(app.path("Elsewhere/memo.VFM").text());
    preferences([&](platform::Dialog& dialog) {
        // The form just opened lies elsewhere, yet the dialog shows the stored folder. OK then
        // stores it again along with the changed box.
        EXPECT_EQ(dialog[formDirectory].text(), own);
        app.click(dialog[beepBox]);
    });
    EXPECT_EQ(ReadFromPrivateIni("FormDirectory"), own);
    EXPECT_FALSE(GetBeepOnError());
}

TEST_F(Settings, ThoseThatCannotBeWrittenAreToldOfAndStayAsTheyWere) {
    app.newForm(Template("Memo").field("Text"));
    app.saveAs("a.VFM");
    app.saveAs("b.VFM");
    // Taken before the disk fills up, to prove at the end that the failed writes left the file
    // exactly as it was, neither cut short nor emptied.
    const std::string before = platform::readFile(privateIni().path()).value_or("");
    const std::string told = " could not be saved, because the settings file " + privateIni().path().text() +
                             " cannot be written. Its disk may be full. What was not saved stays as it was.";
    {
        // The limit covers all that this process writes into files, so the block ends as soon as
        // the failures have been seen.
        const FullDisk full;
        preferences([&](platform::Dialog& dialog) {
            app.fill(dialog[recentFiles], "2");
            app.fill(dialog[formDirectory], app.folder.path());
            app.click(dialog[beepBox]);
        });
        EXPECT_EQ(app.takeMessage(), "The preferences" + told);
        // The click on the box is undone along with the rest, so the running program and its file
        // still agree.
        EXPECT_TRUE(GetBeepOnError());
        EXPECT_EQ(std::ssize(recentEntries()), 2);

        app.openForm("a.VFM");
        app.openForm("b.VFM");
        // Two forms were opened and the list changed twice, but the user is told only once.
        EXPECT_THAT(app.takeMessages(), ElementsAre("The list of recent files" + told));
    }
    EXPECT_EQ(platform::readFile(privateIni().path()).value_or(""), before);
    // Writing works again, so opening a form brings no message.
    app.openForm("a.VFM");
    EXPECT_THAT(app.takeMessages(), testing::IsEmpty());
}

TEST_F(Settings, IdFileOfTheGroupwareGoesFirstAndIsChangedThere) {
    const std::string own = app.folder.write("user.id", "key");
    const std::string other = app.folder.write("other.id", "key");
    const platform::Settings quorin("QUORIN.INI", "Quorin");
    // The name alone is stored here, and the folder in a setting of its own. The dialog has to
    // join the two into a full path.
    quorin.set("KeyFilename", "user.id");
    quorin.set("Directory", app.folder.path());
    WriteToPrivateIni("KeyFilename", "/unused.id");

    preferences([&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[idFile].text(), own);
        app.fill(dialog[idFile], other);
    });
    EXPECT_EQ(quorin.text("KeyFilename"), other);
    // The program's own entry gives way to that of the groupware and stays untouched when the file
    // is changed.
    EXPECT_EQ(ReadFromPrivateIni("KeyFilename"), "/unused.id");
}

TEST_F(Settings, LaunchingCommandStartsTheProgramWithoutItsArguments) {
    // The script writes the number of its arguments under another name first and then renames the
    // file. Whoever waits for the final name thus never reads a half-written one.
    const std::string program =
        app.folder.write("sheet", "#!/bin/sh\necho \"$#\" >\"$0.tmp\"; mv \"$0.tmp\" \"$0.ran\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // The stored command has two arguments, which the launch drops, so the script must count 0.
    platform::Settings("Vireo.ini", "Vireo Applications").set("Spreadsheet", program + " a b");
    app.command(command::firstApplication);
    EXPECT_TRUE(app.waitUntil([&] { return app.folder.read("sheet.ran") == "0\n"; }));
}

}  // namespace
}  // namespace vireo
