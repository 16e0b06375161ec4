/*
 * Walks forms along their routes, one `sendToNextStop` at a time, and checks who gets mail, what
 * the form records and what is left after a failure. Routes are built in code with stop 0 as the
 * originator, and scripts in them can choose the next stop or supply addresses. The received
 * attachment is often opened as well, because the copy that travels differs from the form that
 * stays behind. A step either succeeds as a whole or must leave the form and its file unchanged.
 */
#include <filesystem>

#include "filler/connect/routing/tracking_info.h"
#include "filler/document/form/menu_item.h"
#include "tests/filler/connect/mail/mail_fixture.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* noAddress = "FAILED: Finding Address for Form Routing";
// Script lines that bind F to the script's own form; the scripts below are appended to them, so
// they must end with a line break.
const std::string withForm = "Dim F As FORM\nSet F = Bind FORM(\"\")\n";

class RouteWalk : public test::MailTest {
protected:
    RouteWalk() { logInAsAnn(); }

    void newForm(const Route& route) { app.newForm(Template("Trip").field("Note").route(route)); }
    static Route routeTo(std::string addresses) { return Route().stop(Stop("Start")).stop(Stop("Next", addresses)); }

    /// The form's sends, each as "0>1 from to".
    std::vector<std::string> sends() const {
        std::vector<std::string> texts;
        for (const auto& entry : app.form().trackingEvents) {
            const TRACKINGINFO& event = *as<TRACKINGINFO>(entry.get());
            // Other actions are recorded in the same list, so they are passed over here.
            if (event.action != TRACKINGACTION::sent) continue;
            texts.push_back(std::to_string(event.stopIndex) + '>' + std::to_string(event.nextStopIndex) + ' ' +
                            event.from.value() + ' ' + event.to.value());
        }
        return texts;
    }
};

TEST_F(RouteWalk, EachAddressGetsACopyWithItsOwnEvent) {
    newForm(routeTo("bob@x.org, carol at x.org"));
    app.saveAs("Mine.VFM");
    const size_t events = app.form().trackingEvents.size();
    sendToNextStop();
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org"), submitted("carol at x.org")));
    // Two mails went out, but the sender's form gains a single event, the one for the last
    // address. The copy sent to bob holds his event instead, as the opened attachment shows.
    EXPECT_EQ(app.form().trackingEvents.size(), events + 1);
    EXPECT_THAT(sends(), ElementsAre("0>1 ann@x.org carol at x.org"));

    const std::vector<test::ReceivedMail> mail = server.takeMail();
    ASSERT_EQ(mail.size(), 2U);
    EXPECT_EQ(mail[0]["Disposition-Notification-To"], "");
    openAttachment(mail[0]);
    EXPECT_EQ(app.form().routeStop, 1);
    EXPECT_THAT(sends(), ElementsAre("0>1 ann@x.org bob@x.org"));
}

TEST_F(RouteWalk, AStopMayAskForAReceiptACopyAndAReturnToAnEarlierSender) {
    newForm(routeTo("bob@x.org")
                .stop(Stop("Review").with([](ROUTESTOP& stop) {
                    // This stop is number 2 and has no addresses. Its settings take effect when it
                    // is left, so the receipt, the copy and the mail back to the sender of stop 0
                    // belong to the third send.
                    stop.returnReceipt = true;
                    stop.copyAddress = "files@x.org";
                    stop.senderStop = 0;
                }))
                .stop(Stop("End", "carol@x.org")));
    sendToNextStop();
    sendToNextStop();
    EXPECT_EQ(app.form().routeStop, 2) << "a stop without addresses is reached at once";
    EXPECT_THAT(takeRecipients(), ElementsAre("bob@x.org"));

    sendToNextStop();
    std::vector<std::string> mails;
    for (const auto& mail : server.takeMail())
        mails.push_back(mail["recipients"] + '/' + mail["Disposition-Notification-To"]);
    EXPECT_THAT(mails, ElementsAre("carol@x.org/ann@x.org", "files@x.org/", "ann@x.org/"));
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org"), submitted("carol@x.org")));
}

TEST_F(RouteWalk, AForgedEventGetsNoCopyFromAStopThatReturnsNone) {
    newForm(routeTo("bob@x.org"));
    TRACKINGINFO& forged = app.form().ADDTRACKINGEVENT(TRACKINGACTION::sent);
    // No stop has the index -1. The event must not be mistaken for that of an earlier sender when
    // the stop names none to return to.
    forged.stopIndex = -1;
    forged.from = "eve@x.org";
    sendToNextStop();
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org"));
    EXPECT_THAT(takeRecipients(), ElementsAre("bob@x.org"));
}

TEST_F(RouteWalk, ScriptsChooseTheStopAndTheAddresses) {
    // The departure script picks the stop by name, whatever the case, so stop 1 is skipped. A role
    // without an address is reported, but the step still counts because the other address was
    // served. The arrival script fills in the copy that is mailed.
    newForm(Route()
                .role("Nobody", "")
                .role("Boss", withForm + "F.RoleAddress = RoleName + \".of.\" + UserName")
                .stop(Stop("Start").onDeparture(withForm + "F.RouteStopName = \"LAST\""))
                .stop(Stop("Skipped", "bob@x.org"))
                .stop(Stop("Last", "*Boss, *Nobody").onArrival(withForm + "Note.Value = F.RouteStopName")));
    sendToNextStop();
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("Boss.of.ann@x.org"), noAddress));
    openAttachment(onlyMail());
    EXPECT_EQ(app.value("Note"), "Last");
    EXPECT_THAT(sends(), ElementsAre("0>2 ann@x.org Boss.of.ann@x.org"));
}

TEST_F(RouteWalk, AFailedStepLeavesTheFormAndItsFileAsTheyWere) {
    const std::pair<const char*, std::string> cases[] = {
        {"bob@x.org, refused@x.org, carol@x.org", failed("refused@x.org")},
        {"*Nobody", noAddress},
        {"Bob Unknown", failed("Bob Unknown")},
    };
    for (const auto& [addresses, lastMessage] : cases) {
        SCOPED_TRACE(addresses);
        newForm(routeTo(addresses).role("Nobody", "").sendsTemplate());
        // Each case leaves one more form open, so the count gives every file a name of its own.
        const std::string name = std::to_string(app.titles().size()) + ".VFM";
        app.saveAs(name);
        const std::string before = app.folder.read(name);
        // Entered after saving, this value tells the form from its file: it must stay in the one
        // and not get into the other.
        app.enter("Note", "kept");

        sendToNextStop(saveAndClose);
        EXPECT_EQ(app.takeMessages().back(), lastMessage);
        EXPECT_EQ(app.form().routeStop, 0);
        EXPECT_THAT(sends(), IsEmpty());
        EXPECT_TRUE(app.folder.read(name) == before);
        EXPECT_EQ(app.value("Note"), "kept");
        // The route asks for the template to be sent along. After a failed step the form itself
        // must not be left set to include it.
        EXPECT_TRUE(app.form().modified && !app.form().includeTemplate);
    }
    EXPECT_THAT(takeRecipients(), ElementsAre("bob@x.org"));
}

TEST_F(RouteWalk, WithTheServerDownTheUserIsToldAndNothingChanges) {
    newForm(routeTo("bob@x.org"));
    app.saveAs("Mine.VFM");
    const std::string before = app.folder.read("Mine.VFM");
    server.stop();
    // Saving and closing were asked for, but they may follow only a step that succeeded, so the
    // file has to keep its old contents.
    sendToNextStop(saveAndClose);
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith("The mail server cannot be reached."), failed("bob@x.org")));
    EXPECT_EQ(app.form().routeStop, 0);
    EXPECT_THAT(sends(), IsEmpty());
    EXPECT_TRUE(app.folder.read("Mine.VFM") == before);
}

TEST_F(RouteWalk, FinishingRunsTheLastScriptMailsNothingAndSavesAndCloses) {
    // Stop 0 is the only stop, so the route is already at its end and the step has nowhere to go.
    newForm(Route().stop(Stop("Only").onDeparture("Note.Value = \"done\"")));
    app.saveAs("Mine.VFM");
    app.onDialog("Form Send", [&](Dialog& dialog) {
        EXPECT_THAT(app.labelTexts(dialog),
                    testing::Contains("After finishing the route, do you wish to save or close this form?"));
        app.clickButton(dialog, "Cancel");
    });
    app.pick("Form|Finish Route");
    // Cancel comes before the departure script runs, so the field is still empty.
    EXPECT_EQ(app.value("Note"), "");

    sendToNextStop(saveAndClose);
    EXPECT_THAT(app.takeMessages(), ElementsAre("This form is at the end of its route, so it was sent to no one."));
    EXPECT_FALSE(app.hasForm());
    app.openForm("Mine.VFM");
    EXPECT_EQ(app.value("Note"), "done");
    EXPECT_EQ(app.form().routeStop, 0);
    EXPECT_THAT(server.takeMail(), IsEmpty());
}

TEST_F(RouteWalk, AScriptThatClosesTheFormDoesNotCutTheStepShort) {
    // The script asks for the form to be closed while the step still needs it. Closing has to wait
    // until the mail is out and the file is saved.
    newForm(Route().stop(Stop("Start").onDeparture(withForm + "F.Close")).stop(Stop("Next", "bob@x.org")));
    app.saveAs("Mine.VFM");
    sendToNextStop(saveAndClose);
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org"));
    EXPECT_FALSE(app.hasForm());
}

TEST_F(RouteWalk, AScriptCannotReplaceTheRouteInTheMiddleOfAStep) {
    app.newForm(Template("Trip")
                    .menuItem("&Tools", "Reroute", "Reroute", "Beep")
                    .route(routeTo("*Boss").role("Boss", withForm + "Reroute.Execute\nF.RoleAddress = \"bob@x.org\"")));
    const auto isReroute = [](const MENUITEM& item) { return item.menuName == "Reroute"; };
    // The menu item now stands for the command that edits the route, and the role's script
    // executes it in the middle of the step. No handler is set for a route dialog, since none may
    // open.
    findMenuItem(app.form().menuItems, isReroute)->commandId = command::editRoute;
    sendToNextStop();
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org")));
}

TEST_F(RouteWalk, ClosingAfterwardsTakesOnlyTheFormThatWasSent) {
    app.newForm(Template("Other").field("Note"));
    // The script closes the form, and so does the answer to the send dialog. The second close must
    // not fall on the other form, which has become the active one.
    newForm(Route().stop(Stop("Only").onDeparture(withForm + "F.Close")));
    app.saveAs("Mine.VFM");
    sendToNextStop(saveAndClose);
    app.takeMessage();
    EXPECT_EQ(app.titles().size(), 1U);
}

TEST_F(RouteWalk, ARouteCanCarryTheTemplateToSomeoneWhoLacksIt) {
    newForm(routeTo("bob@x.org").sendsTemplate());
    app.enter("Note", "carried");
    sendToNextStop();
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org"));
    app.restart();
    // With the program restarted and the template's file gone, the mail is the only place left
    // from which the template can come.
    std::filesystem::remove(app.folder.path("Trip.VTM"));
    openAttachment(onlyMail());
    EXPECT_EQ(app.value("Note"), "carried");
}

}  // namespace
}  // namespace vireo
