/*
 * Checks how a command line is read, what a first start does with and without a file, and when a
 * running filler opens the file of a later start. The Starting tests stay inside the test process:
 * app.restart() plays the first start and startAgainWith() the later one, mostly with a form that
 * savedMemo() has written. The last two tests run the real program as child processes on an X
 * server of their own. There nothing can be called directly, so they poll the screen and use
 * signals to stop, resume and end the fillers.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "filler/shell/app/command_line.h"
#include "filler/shell/frame/frame.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/filler.h"
#include "tests/support/programs.h"
#include "tests/support/x_server.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::StartsWith;

// The case of a switch does not matter, but its whole length does: /embedding is a switch, while
// /Embeddings/a.vfm is a file. /f is dropped, and an unknown /x is joined to the next argument
// with a space, giving "/x a.vfm".
TEST(CommandLine, SwitchesCountOnlyAsWholeFirstArguments) {
    const struct {
        std::vector<std::string> arguments;
        bool embedded;
        std::string file;
    } cases[] = {
        {{}, false, ""},
        {{"-EMBEDDING"}, true, ""},
        {{"/embedding", "a.vfm"}, true, "a.vfm"},
        {{"/f", "a.vfm"}, false, "a.vfm"},
        {{"/forms/a.vfm"}, false, "/forms/a.vfm"},
        {{"/Embeddings/a.vfm"}, false, "/Embeddings/a.vfm"},
        {{"/x", "a.vfm"}, false, "/x a.vfm"},
    };
    for (const auto& [arguments, embedded, file] : cases) {
        const CommandLine line = parseCommandLine(arguments);
        EXPECT_EQ(line.embedded, embedded) << file;
        EXPECT_EQ(line.fileName, file);
    }
}

class Starting : public test::FillerTest {
protected:
    // Restarts the filler after writing, so the memo is no longer open and a test that counts
    // titles starts without it. The Tab leaves the field before the form is written.
    std::string savedMemo(const std::string& name, std::string_view password = {}) {
        app.newForm(Template("Memo").field("Text"));
        app.type("secret\t");
        app.form().SETPASSWORD(password);
        const platform::Path file = app.path(name);
        EXPECT_TRUE(app.form().writeCopy(file));
        app.restart();
        return file.native();
    }

    // Call it before the form is opened. The password is captured by value because the handler
    // runs after this function has returned.
    void answerPassword(const std::string& password) {
        app.onDialog("GETPASSWORD", [this, password](platform::Dialog& dialog) {
            app.type(password);
            app.clickButton(dialog, "OK");
        });
    }

    // Settling comes last, so that a check right after this call that the file has not opened
    // carries some weight.
    void startAgainWith(const std::string& file) {
        theFrame()->openFromInstance(platform::Path(file));
        app.settle();
    }
};

TEST_F(Starting, WithoutAFileTheSamplesAreOffered) {
    // The answer has to be ready beforehand, as the dialog comes up during the restart itself.
    app.answerFileDialog("Leave Request.VTM");
    ASSERT_TRUE(app.restart({}));
    EXPECT_EQ(app.form().templateFileName.fileName().text(), "Leave Request.VTM");
}

TEST_F(Starting, FormsAreSavedAmongTheDocumentsWhileNewOnesStillComeFromTheSamples) {
    app.newSampleForm("Leave Request");
    app.form().requiredCheckOff = true;
    app.answerFileDialog("Mine.VFM");
    app.pick("File|Save As");
    EXPECT_EQ(app.form().fileName, platform::documentsFolder() / "Mine.VFM");
    // Only the file goes. The form stays open and is the first of the two titles counted below.
    platform::removeFile(app.form().fileName);

    // A bare name is found only if the dialog starts among the samples, even though the last save
    // went to the documents.
    app.answerFileDialog("Expense Report.VTM");
    app.pick("File|New Form");
    EXPECT_EQ(app.titles().size(), 2U);
}

TEST_F(Starting, NamedFormOpensHoweverLongItsName) {
    // The name has 204 characters, which stays below the usual limit of 255 for one file name.
    const std::string file = savedMemo(std::string(200, 'x') + ".vfm");
    ASSERT_TRUE(app.restart({"/F", file}));
    EXPECT_EQ(app.value("Text"), "secret");
}

TEST_F(Starting, BadFileEndsAFirstStartButNotARunningFiller) {
    const std::string noForm = app.folder.write("letter.vfm", "Dear Ann");
    EXPECT_FALSE(app.restart({app.folder.path("missing.vfm")}));
    EXPECT_THAT(app.takeMessage(), StartsWith("Cannot find file " + app.folder.path("missing.vfm")));
    EXPECT_FALSE(app.restart({noForm}));
    EXPECT_EQ(app.takeMessage(), "Incorrect Form Format");

    // Both starts above failed, so a filler has to be running again before a file can be handed to
    // it.
    app.restart();
    startAgainWith(noForm);
    EXPECT_EQ(app.takeMessage(), "Incorrect Form Format");
    EXPECT_TRUE(app.running());
}

TEST_F(Starting, ProtectedFormOpensOnlyWithItsPassword) {
    const std::string file = savedMemo("Locked.VFM", "sesame");
    answerPassword("barley");
    // Unlike a file that is no form, a wrong password does not fail the start: the filler runs on
    // without a form, and the second try reaches it as a later start.
    ASSERT_TRUE(app.restart({file}));
    EXPECT_EQ(app.takeMessage(), "Incorrect Password");
    EXPECT_FALSE(app.hasForm());

    answerPassword("sesame");
    startAgainWith(file);
    EXPECT_EQ(app.value("Text"), "secret");
}

TEST_F(Starting, FailedRequiredLoginEndsTheProgramBeforeAnyFileOpens) {
    const std::string file = savedMemo("Memo.VFM");
    // Set only after savedMemo(), which restarts the filler and would itself meet the required
    // login.
    WriteToPrivateIni("RequiredLogin", "YES");
    app.tolerateDialogs();
    // The file is offered both as an argument and as that of a later start, and neither way may
    // leave a form open.
    app.restart({file});
    startAgainWith(file);
    EXPECT_FALSE(app.running());
    EXPECT_FALSE(app.hasForm());
}

TEST_F(Starting, FileOfALaterStartWaitsForADialogAboutTheActiveForm) {
    const std::string file = savedMemo("Later.VFM");
    app.newForm(Template("First").field("Text"));
    // The handler runs while the dialog is open, so the file arrives in the middle of it. One
    // title means that it is still waiting.
    app.onDialog("DOCINFO", [&](platform::Dialog& dialog) {
        startAgainWith(file);
        EXPECT_THAT(app.titles(), ElementsAre("Untitled"));
        app.clickButton(dialog, "OK");
    });
    app.pick("File|Doc Info");
    // The file may open only some time after the dialog has closed, hence the wait.
    EXPECT_TRUE(app.waitUntil([&] { return app.titles().size() == 2; }));
}

TEST_F(Starting, FileOfALaterStartWaitsForTheStaticTextTheToolOrTheNoteThatTheUserIsWorkingOn) {
    const std::string file = savedMemo("Later.VFM");
    const platform::Point onPage{500, 3000};
    const platform::Point elsewhere{3000, 5000};
    // In each case begin leaves some work unfinished, the file arrives, and end finishes the work,
    // after which the file must open.
    const struct {
        const char* work;
        std::function<void()> begin;
        std::function<void()> end;
    } cases[] = {
        {"static text",
         [&] {
             app.pick("Create|Static Text");
             app.clickPage(onPage);
             app.type("Check");
         },
         [&] {
             // Typing goes on where it stopped: "Check" before the file came and " this" after it
             // must give one text.
             app.type(" this");
             EXPECT_EQ(app.editText(), "Check this");
             app.clickPage(elsewhere);
             // A chosen tool alone holds the file back, as the rectangle case shows, so ending the
             // text is followed by a return to the pointer.
             app.command(command::pointerTool);
         }},
        {"rectangle tool", [&] { app.pick("Create|Rectangle"); }, [&] { app.press("Esc"); }},
    };
    for (const auto& [work, begin, end] : cases) {
        app.restart();
        app.newForm(Template("First").field("Text"));
        begin();
        startAgainWith(file);
        EXPECT_THAT(app.titles(), ElementsAre("Untitled")) << work;
        end();
        EXPECT_TRUE(app.waitUntil([&] { return app.titles().size() == 2; })) << work;
    }

    app.restart();
    app.newForm(Template("First").field("Text"));
    // This case does not fit the table: the note's dialog runs within the click on the page, so
    // the file has to arrive from the handler.
    app.pick("Create|Pop Up Note");
    app.onDialog("EDITPOPUPNOTE", [&](platform::Dialog& dialog) {
        startAgainWith(file);
        EXPECT_THAT(app.titles(), ElementsAre("Untitled"));
        app.clickButton(dialog, "OK");
    });
    app.clickPage(onPage);
    EXPECT_TRUE(app.waitUntil([&] { return app.titles().size() == 2; }));
}

/// The real filler on the desktop, with what it writes to its error output going to the file. Without a form to open,
/// it asks for one.
test::Child startOnDesktop(const test::XServer& desktop, const std::string& form, const std::string& messages) {
    // The leak checker would need a thread of its own at the end, while the process is stopped.
    std::vector<std::string> command({"sh", "-c", R"(exec "$@" 2>"$0")", messages, "env", "DISPLAY=" + desktop.display,
                                      "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0",
                                      test::programPath("vireoformsfiller")});
    // The form is the last argument. In the shell line, $0 is the messages file and "$@" the rest.
    // Both exec and env replace their own process, so the child's id is that of the filler, and
    // signals sent to it reach the filler itself.
    if (!form.empty()) command.push_back(form);
    return test::Child(command);
}

TEST(FirstStart, TheFillerHasTheKeyboardOnceTheDialogThatAsksForAFormCloses) {
    // Without a window manager, no one else gives the keyboard back: until the filler takes it, keys are lost.
    const test::XServer desktop(test::XServer::Manager::none);
    // A display of only a colon has no number to connect to.
    ASSERT_NE(desktop.display, ":");
    test::Child filler = startOnDesktop(desktop, "", "/dev/null");
    // A filler that has ended also stops the wait, so a crash shows at once instead of after the
    // full time.
    ASSERT_TRUE(test::eventually([&] { return !filler.running() || desktop.focusIn("Open Form"); }));
    desktop.key("Escape");
    EXPECT_TRUE(test::eventually([&] { return !filler.running() || desktop.focusIn("Vireo Forms"); }));
    EXPECT_TRUE(filler.running());
    kill(filler.id(), SIGTERM);
    // Ending by this very signal shows that the filler had not crashed or quit before.
    EXPECT_EQ(filler.endingSignal(), SIGTERM);
}

TEST(LaterStart, ShowsAtOnceThatTheRunningFillerKeepsItWaitingUntilThatAnswersOrTheUserStopsWaiting) {
    const test::XServer desktop(test::XServer::Manager::openbox);
    ASSERT_NE(desktop.display, ":");
    const std::string form = (platform::programDirectory() / "Expense Report.VTM").native();
    const test::ScratchFolder folder;
    const std::string messages = folder.path("messages");
    // Reads the file anew on each call. Every start that writes to it empties it first, so the
    // text is always that of the latest one.
    const auto said = [&] {
        std::ifstream file(messages);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    test::Child first = startOnDesktop(desktop, form, "/dev/null");
    ASSERT_TRUE(test::eventually([&] { return !first.running() || desktop.shows(R"(Vireo Forms - \[Untitled\])"); }));
    // As one that waits for a database server: it takes the connection, and answers once it goes on.
    kill(first.id(), SIGSTOP);

    test::Child stopped = startOnDesktop(desktop, form, messages);
    ASSERT_TRUE(test::eventually([&] { return !stopped.running() || desktop.focusIn("Vireo Forms"); }));
    EXPECT_TRUE(stopped.running());
    desktop.key("Escape");
    // Zero stands for an end without a signal: the later start gives up by itself after Escape.
    EXPECT_EQ(stopped.endingSignal(), 0);
    EXPECT_EQ(said(), "Vireo Forms is running already, but does not answer.\n");

    test::Child answered = startOnDesktop(desktop, form, messages);
    ASSERT_TRUE(test::eventually([&] { return !answered.running() || desktop.shows("Vireo Forms"); }));
    // Once resumed, the first filler can answer, and the waiting start ends without a message.
    kill(first.id(), SIGCONT);
    EXPECT_EQ(answered.endingSignal(), 0);
    // The first filler is still there as "Vireo Forms - [Untitled]", so this holds only because
    // the whole title is compared.
    EXPECT_FALSE(desktop.shows("Vireo Forms"));
    EXPECT_EQ(said(), "");
    // It must have been resumed by now, since a stopped process does not act on SIGTERM until it
    // continues.
    kill(first.id(), SIGTERM);
    EXPECT_EQ(first.endingSignal(), SIGTERM);
}

}  // namespace
}  // namespace vireo
