/*
 * Prints through a CUPS server that the fixture starts for itself, and checks which jobs arrive
 * there. SetUp writes the server's configuration, starts it and waits for its socket before
 * opening a form of three pages; TearDown stops it. Jobs that stay in the spool are files, from
 * which their pages are read back. The tests register their dialog handlers first and then pick
 * the menu command that opens the dialogs.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/system/process.h"
#include "tests/filler/shell/printing/printing_fixture.h"

namespace vireo {
namespace {

using namespace testing;
using platform::Dialog;
using platform::Path;
namespace id = test::printDialog;

/// With a print server of its own. The default queue is stopped, so that its jobs stay in the spool; the other
/// refuses all jobs.
class PrintQueues : public test::Printing {
protected:
    void SetUp() override {
        const std::string root = app.path("cups").native();
        // CUPS_SERVER has to hold a socket path before the tests run; the server is told to listen
        // there.
        const Path socket(getenv("CUPS_SERVER"));
        std::string files = "ServerRoot " + root + "\nRequestRoot " + spool.native() + "\n";
        for (const char* folder : {"CacheDir", "StateDir", "TempDir"}) files += folder + (" " + root + "\n");
        for (const char* log : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            files += log + (" " + root + "/" + log + "\n");

        ASSERT_TRUE(platform::makeFolders(Path(root)) && platform::makeFolders(spool));
        ASSERT_TRUE(platform::writeFile(Path(root) / "cups-files.conf", files));
        // The limit covers all operations and denies nobody, so the program can print without
        // logging in.
        ASSERT_TRUE(platform::writeFile(Path(root) / "cupsd.conf", "Listen " + socket.native() + R"(
Browsing No
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)"));
        ASSERT_TRUE(platform::writeFile(Path(root) / "printers.conf", R"(
<DefaultPrinter Office>
DeviceURI file:///dev/null
State Stopped
Accepting Yes
</DefaultPrinter>
<Printer Retired>
DeviceURI file:///dev/null
State Stopped
Accepting No
</Printer>
)"));
        // With -f the server stays in the foreground, so the process held here is the server
        // itself and kill reaches it.
        server.emplace(std::vector<std::string>{"/usr/sbin/cupsd", "-f", "-c", root + "/cupsd.conf", "-s",
                                                root + "/cups-files.conf"});
        // A job sent before the socket exists would find no server.
        ASSERT_TRUE(app.waitUntil([&] { return platform::exists(socket); }));
        app.newForm(threePages());
    }

    void TearDown() override {
        // SetUp may have stopped at an assertion before the server was started.
        if (server) server->kill();
        // A socket left behind would end the next test's wait before its own server listens.
        platform::removeFile(Path(getenv("CUPS_SERVER")));
    }

    /// The pages of each job that the server has taken.
    std::vector<std::vector<std::string>> jobs() const {
        std::vector<std::vector<std::string>> found;
        for (const Path& name : platform::listFolder(spool)) {
            // CUPS stores the documents of jobs under names that start with d and its control
            // files under c, which are passed over.
            if (name.native().starts_with('d')) found.push_back(test::Pdf(spool / name).pages());
        }
        return found;
    }

    void choosePrinter(std::string_view name) {
        app.onDialog("Printer Setup", [this, name](Dialog& dialog) {
            app.choose(dialog[id::printer], name);
            app.clickButton(dialog, "OK");
        });
        app.pick("File|Print Setup");
    }

    // Set when the fixture is built, after the base class that holds app and before SetUp uses it.
    const Path spool = app.path("spool");
    std::optional<platform::Process> server;
};

TEST_F(PrintQueues, JobGoesToTheDefaultPrinterUntilAnotherIsChosen) {
    announceOptions([&](Dialog& dialog) {
        EXPECT_EQ(dialog[id::printer].text(), "Office  on  CUPS");
        setRange(dialog, "2", "3");
    });
    app.pick("File|Print");
    EXPECT_EQ(app.status(), "Done Printing Form");

    choosePrinter("PDF Document  on  File");
    EXPECT_THAT(print().pages(), SizeIs(2));
    // Still the one job from before: the second print went to a file and not to the queue.
    EXPECT_THAT(jobs(), ElementsAre(ElementsAre(HasSubstr("Two"), HasSubstr("Three"))));
}

TEST_F(PrintQueues, EachSheetIsOutBeforeTheHalt) {
    announceOptions([&](Dialog& dialog) {
        app.click(dialog[id::halt]);
        setRange(dialog, "1", "2");
    });
    app.onDialog("MSGBOX", [&](Dialog& halt) {
        // At the halt the first sheet is already with the server as a job of its own, which is why
        // two sheets end up as two jobs.
        EXPECT_THAT(jobs(), SizeIs(1));
        app.clickButton(halt, "OK");
    });
    app.pick("File|Print");
    EXPECT_THAT(jobs(), ElementsAre(ElementsAre(HasSubstr("One")), ElementsAre(HasSubstr("Two"))));
}

TEST_F(PrintQueues, PrinterThatRefusesOrHasGoneIsAnError) {
    choosePrinter("Retired  on  CUPS");
    announceOptions({});
    app.pick("File|Print");
    EXPECT_EQ(app.takeMessage(), "Error Printing Form");

    choosePrinter("Office  on  CUPS");
    // Stops the server after the printer was chosen, so that the failure arises in printing and
    // not in choosing.
    server->kill();
    announceOptions({});
    app.pick("File|Print");
    EXPECT_EQ(app.takeMessage(), "Error Printing Form");
    EXPECT_THAT(jobs(), IsEmpty());
}

}  // namespace
}  // namespace vireo
