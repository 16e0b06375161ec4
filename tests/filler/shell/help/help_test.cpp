/*
 * Checks that the help guide fits the program and that help opens where it is asked for. The first
 * three tests read the guide directly as a HelpBook and compare its sections and links with the
 * topics of commands and dialogs; the rest drive the application through keys and menus and judge
 * the outcome mainly by the title of the help window. Help appears in one of two windows, HELP or,
 * for step-by-step instructions, HELPSTEPS, so a test has to ask for the right one. Handlers for
 * dialogs are registered before the command that opens the dialog.
 */
#include "fcore/object/settings/help.h"

#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/shell/help/help_topics.h"
#include "platform/help/help_book.h"
#include "platform/system/files.h"
#include "samples/route_design.h"
#include "tests/support/filler.h"
#include "tests/support/programs.h"

namespace vireo {
namespace {

using namespace testing;
using platform::HelpBook;

class Help : public test::FillerTest {
protected:
    /// The title of a help window; empty when it is not shown.
    std::string title(std::string_view window = "HELP") {
        const platform::Window* shown = app.findWindow(window);
        return shown ? shown->text() : "";
    }
    static HelpBook guide() { return HelpBook::read(_HELPFILENAME).value(); }
};

// Collects the topics that the guide must cover into a set, so that a topic shared by several
// commands or views counts once. Dialog topics are written out by hand, so a new dialog's topic
// has to be added here, while those of commands are found by asking topicOfCommand.
std::set<HelpId> topicsOfTheFiller() {
    constexpr int lastCommand = 9999;
    constexpr HelpId firstInfoBoxTopic = 300200, lastInfoBoxTopic = 300410;
    // Those of the dialogs, and of the route's parts.
    std::set<HelpId> topics{100,    232,    200170, 200200, 200220, 200230, 200240, 200260, 200270,
                            200280, 200300, 200310, 200320, 200350, 200400, 200450, 200500, 200600};
    // Takes in both ends of the range in steps of ten: 300200, 300210 and so on to 300410, 22
    // topics in all.
    for (HelpId topic = firstInfoBoxTopic; topic <= lastInfoBoxTopic; topic += 10) topics.insert(topic);
    // Tries all numbers from 0 to 9999, since a number without a topic gives an empty result and
    // is passed over. The view is varied too because the topic of a command may depend on it.
    for (int command = 0; command <= lastCommand; ++command) {
        for (const HelpView view : {HelpView::form, HelpView::routing, HelpView::menuEditor, HelpView::other}) {
            if (const auto topic = topicOfCommand(command, view)) topics.insert(*topic);
        }
    }
    return topics;
}

TEST_F(Help, GuideHasASectionForEveryTopic) {
    const HelpBook book = guide();
    // An expectation rather than an assertion, so that one run names all the topics that lack a
    // section.
    for (const HelpId topic : topicsOfTheFiller()) EXPECT_TRUE(book.pageOfTopic(topic)) << topic;
}

TEST_F(Help, SectionOfEachMenuCommandNamesIt) {
    const HelpBook book = guide();
    const std::pair<int, const char*> commands[] = {
        {command::newForm, "New Form"},
        {command::saveAs, "Save As"},
        {command::print, "> Print"},
        {command::printSetup, "Setup"},
        {command::exit, "Exit"},
        {command::undo, "Undo"},
        {command::paste, "Paste"},
        {command::newPage, "New Page"},
        {command::pictureTool, "Picture"},
        {command::lineTool, "Line"},
        {command::zoomOut, "Zoom Out"},
        {command::nextPage, "Next Page"},
        {command::cascade, "Cascade"},
        {command::editRoute, "Edit Route"},
        {command::configureToolBar, "Tilebar"},
    };
    for (const auto& [command, name] : commands) {
        // The command must have a topic, which value() demands. A topic without a page falls back
        // to page 0, which leaves it to the text comparison to decide.
        const size_t page = book.pageOfTopic(topicOfCommand(command, HelpView::form).value()).value_or(0);
        EXPECT_THAT(book.pages()[page].text, HasSubstr(name));
    }
}

TEST_F(Help, EveryLinkOfTheGuideLeadsToAPage) {
    const HelpBook book = guide();
    // Group 1 takes the target of a Markdown link that contains .md or #, for example
    // print.md#setup. A web address does not match, as the colon after its scheme is outside the
    // allowed characters, and a link directly followed by a backtick is passed over.
    const std::regex link(R"(\]\(([a-z./-]*(\.md|#)[^)]*)\)(?!`))");
    for (size_t i = 0; i < book.pages().size(); ++i) {
        const std::string& text = book.pages()[i].text;
        for (std::sregex_iterator found(text.begin(), text.end(), link), end; found != end; ++found) {
            // The index of the page goes along because a target such as #setup has a meaning just
            // in relation to the page it stands on.
            EXPECT_TRUE(book.pageOfLink(found->str(1), i)) << found->str(1) << " in " << book.pages()[i].title;
        }
    }
}

TEST_F(Help, F1OnAHighlightedCommandOpensItsSection) {
    app.newForm(samples::Template("Memo").field("Text"));
    app.press("Alt+W");
    app.press("F1");
    EXPECT_EQ(title(), "Several forms at once - Vireo Forms Help");
}

TEST_F(Help, SearchShowsTheBestSectionAndBackReturns) {
    app.pick("Help|Search");
    app.type("pictures JPEG");
    EXPECT_THAT(title(), StartsWith("Pictures -"));
    // Showing a second section in the same window gives Back something to return from.
    app.pick("Help|Using Help");
    EXPECT_THAT(title(), StartsWith("Using help -"));
    app.clickButton(*app.findWindow("HELP"), "Back");
    EXPECT_THAT(title(), StartsWith("Pictures -"));
    app.press("Esc");
    EXPECT_EQ(title(), "");
}

TEST_F(Help, HelpOnADialogCanBeUsedWhileThatRunsAndAgainForTheNext) {
    app.newForm(samples::Template("Memo").field("Text"));
    // Runs the dialog twice, as the help window of the first round belongs to a dialog that has
    // closed by the time the second one asks for help.
    for (int time = 0; time < 2; ++time) {
        app.onDialog("PRINT", [&](platform::Dialog& dialog) {
            app.press("F1");
            // Asserts, so that the handler ends here rather than dereference a window that was not
            // found on the next line.
            ASSERT_THAT(title("HELPSTEPS"), StartsWith("Printing a form -"));
            EXPECT_EQ(app.findWindow("HELPSTEPS")->parent(), &dialog);
            app.clickButton(dialog, "Cancel");
        });
        app.pick("File|Print");
    }
}

TEST_F(Help, F1InTheDialogsOfSigningAndRoutingOpensTheirSections) {
    // Makes a key with a self-signed certificate; -nodes leaves the key unencrypted, so openssl
    // asks for no passphrase. The next command packs both files into one, so it has to come
    // second.
    test::runIn(app.folder.path(), "openssl req -x509 -newkey ed25519 -nodes -subj /CN=ann -keyout id.key -out id.pem");
    test::runIn(app.folder.path(),
                "openssl pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
    WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
    app.newForm(samples::Template("Trip")
                    .field("Miles")
                    .field("Approval", samples::signature({"Miles"}))
                    .route(samples::Route().stop(samples::Stop("Only"))));
    // Step-by-step instructions have a window of their own.
    const auto pressF1 = [&](std::string section, std::string window = "HELP") {
        // Copies section and window into the handler, because it runs after this call has returned
        // and its parameters are gone.
        return [this, section, window](platform::Dialog& dialog) {
            app.press("F1");
            EXPECT_EQ(title(window), section + " - Vireo Forms Help");
            app.clickButton(dialog, "Cancel");
        };
    };
    app.onDialog("Signature", pressF1("Signing forms"));
    app.clickField("Approval");
    app.onDialog("Form Send", pressF1("Sending a form along its route"));
    app.pick(command::sendToNextStop);
    // Both handlers are in place before the single command below is picked.
    app.onDialog("Mail Login", pressF1("Logging in to mail", "HELPSTEPS"));
    app.onDialog("Edit Route", pressF1("Editing the route"));
    app.pick(command::editRoute);
}

TEST_F(Help, HelpFileOfAFormIsShownOnlyInTheGuidesFormat) {
    const auto withTopic = samples::anyValue().with([](FORMFIELD& field) { field.helpIndex = 11; });
    app.newForm(
        samples::Template("Trip").field("Miles", withTopic).with([](Form& form) { form.helpFile = "TRIP.HLP"; }));
    app.press("F1");
    EXPECT_THAT(app.takeMessage(), StartsWith("Cannot find file TRIP.HLP"));

    // The form asks for TRIP.HLP and the file is written as trip.hlp, yet the next message is
    // about its contents: the name is matched without regard to case.
    ASSERT_TRUE(platform::writeFile(app.path("trip.hlp"), "#!/bin/sh\n# Not help\n"));
    app.press("F1");
    EXPECT_THAT(app.takeMessage(), EndsWith("trip.hlp is not a Vireo Forms help file."));

    // The field's index 11 is the second number in the topics line, so a section can serve several
    // topics. The picture that names a device must not keep the section from opening.
    ASSERT_TRUE(platform::writeFile(app.path("trip.hlp"),
                                    "# Trip\n## Mileage\n<!-- topics: 10 11 -->\nBoth ways. ![](/dev/zero)\n"));
    app.press("F1");
    EXPECT_EQ(title(), "Mileage - trip.hlp");
}

}  // namespace
}  // namespace vireo
