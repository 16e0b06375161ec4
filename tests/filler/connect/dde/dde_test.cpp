/*
 * Tests DDE conversations between the filler and a separate peer process on a private bus, opened
 * by scripts, by direct calls and by pasted links. The Dde fixture holds a client conversation of
 * its own beside those of the filler; through it the tests set and read the peer's items and learn
 * the process id with which they kill it. The peer must be registered before it can be started,
 * and values it sends arrive later, so tests wait for them instead of looking once. The last tests
 * use a fixture without that bus, for what must work or be refused when no peer can be reached.
 */
#include "filler/document/host/dde.h"

#include <csignal>

#include <gmock/gmock.h>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "filler/connect/dde/dde_link.h"
#include "filler/connect/dde/dde_service.h"
#include "filler/connect/ole/formats.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "platform/bus/activation.h"
#include "platform/gui/clipboard.h"
#include "platform/system/files.h"
#include "tests/support/bus/private_bus.h"
#include "tests/support/filler.h"
#include "tests/support/hex.h"

namespace {

using namespace vireo;
using namespace vireo::samples;
namespace dde = platform::dde;
using testing::ElementsAre;

// A refused connection gives two messages in this order: the cause, then the result.
const auto connectionFailure = ElementsAre("No conversation established.", "Unsuccessful DDE connection.");

// The statements run while newForm makes the form, so their effects can be checked as soon as it
// returns. The variable d is declared ahead of them.
Template scripted(std::string statements) {
    return Template("Talk").field("Answer", text()).script(FormScript::newForm, "DIM d AS DDE\n" + statements);
}

// Price accepts only 1 to 99, so a linked 100 can be refused. Again has no such range and can be
// linked to the same item from a second form.
Template priceList() {
    return Template("Prices").field("Price", integer(1, 99)).field("Again", integer()).field("Note");
}

class Dde : public testing::Test {
protected:
    // Killing the peer waits with the help of app and client, so it has to happen here, before the
    // members are destroyed.
    ~Dde() override { killPeer(); }

    // Only tells the bus which program belongs to the name; nothing is started. Without the reload
    // the bus might not know of the new file.
    void registerPeer() {
        platform::bus::writeActivationFile(dde::busNameOf("Peer 1"), {test::programPath("dde_peer")});
        bus.reload();
    }

    // Connects without asking for a start, so the answer tells whether the peer is running
    // already. On success it also stores the conversation and process id on which item, setItem
    // and killPeer depend.
    bool peerRuns() {
        if (auto opened = client.connect("Peer 1", "")) conversation = *opened;
        if (client.lastError() != dde::Error::none) return false;
        peerProcess = std::stoi(item("Process"));
        return true;
    }

    // The assertion ends only this helper, not the test that called it.
    void startPeer() {
        registerPeer();
        ASSERT_TRUE(client.startServer("Peer 1") && peerRuns());
    }

    // The id is set to zero before the kill, so a second call, such as the one from the
    // destructor, does nothing. Waiting for the conversation to close keeps a following startPeer
    // from meeting the remains of the old one.
    void killPeer() {
        if (peerProcess == 0) return;
        kill(std::exchange(peerProcess, 0), SIGKILL);
        EXPECT_TRUE(app.waitUntil([&] { return !client.isOpen(conversation); }));
    }

    // A request without an answer gives "(none)", so that a comparison fails with readable text
    // instead of reading an empty optional.
    std::string item(std::string_view name) { return client.request(conversation, name).value_or("(none)"); }
    void setItem(std::string_view name, std::string_view data) { ASSERT_TRUE(client.poke(conversation, name, data)); }

    // The field is clicked first because the command pastes into the field that has the focus.
    void pasteLink(std::string_view field, std::string_view linkedItem) {
        platform::setClipboard({.formats = {{"Link", MAKECLIPOLENAME("Peer 1", "Sheet", linkedItem)}}});
        app.clickField(field);
        app.command(command::pasteLink);
    }

    // Returns false if the value has not appeared by the time waitUntil gives up.
    bool becomes(std::string_view field, std::string_view value) {
        return app.waitUntil([&] { return app.value(field) == value; });
    }

    // Declared first, so the bus exists before the filler and the client are made and outlasts
    // both.
    test::PrivateBus bus;
    test::Filler app;
    dde::Instance client{{}};
    dde::Conversation conversation;
    int peerProcess = 0;
};

// The script writes the service name in capitals, though it is registered as "Peer 1". The text it
// pokes holds bytes above 0x7F, which must come back unchanged.
TEST_F(Dde, ScriptStartsARegisteredPeerAndTalksToIt) {
    registerPeer();
    app.newForm(
        scripted("SET d = NEW DDE(\"PEER 1\", \"Sheet\")\n"
                 "d.Execute \"[Recalculate]\"\n"
                 "d.Poke \"R1C1\", \"Caf\xE9 \x80\"\n"
                 "Answer.Value = d.Request(\"R1C1\") + \"/\" + d.Request(\"Missing\")\n"
                 "d.Terminate"));
    // This does not start the peer itself, so it succeeds only if the script has done so.
    ASSERT_TRUE(peerRuns());
    // The request for Missing gives this message and an empty string, and the script goes on. That
    // is why Answer ends with the slash.
    EXPECT_THAT(app.takeMessages(), ElementsAre("Data not available from server."));
    EXPECT_EQ(app.value("Answer"), "Caf\xE9 \x80/");
    EXPECT_EQ(item("Command"), "[Recalculate]");
    EXPECT_FALSE(findConversation("Peer 1", "Sheet"));
}

// If the name were run as a command, touch would create the trace file, so its absence is the
// proof. An empty name is refused with a different first message.
TEST_F(Dde, ServiceNameIsNeverRunAsACommand) {
    const platform::Path trace = app.path("trace");
    EXPECT_FALSE(CONNECTTODDEMLSERVER("touch " + trace.native(), "", true));
    EXPECT_THAT(app.takeMessages(), connectionFailure);
    EXPECT_FALSE(platform::exists(trace));

    EXPECT_FALSE(CONNECTTODDEMLSERVER("", "", true));
    EXPECT_THAT(app.takeMessages(), ElementsAre("DDE Invalid parameter.", "Unsuccessful DDE connection."));
}

TEST_F(Dde, ConversationsAreSharedAndOutliveTheirServer) {
    startPeer();
    OPENDDEMLCONNECTION* sheet = CONNECTTODDEMLSERVER("Peer 1", "Sheet", false);
    ASSERT_TRUE(sheet);
    // Service and topic are compared without regard to case, and equal ones yield the same object.
    // Another topic gets its own conversation.
    EXPECT_EQ(CONNECTTODDEMLSERVER("peer 1", "SHEET", false), sheet);
    EXPECT_NE(CONNECTTODDEMLSERVER("Peer 1", "Chart", false), sheet);
    EXPECT_FALSE(CONNECTTODDEMLSERVER("Peer 1", "Closed", false));
    EXPECT_THAT(app.takeMessages(), connectionFailure);

    // Of 2000 characters the request returns the first 1023.
    setItem("Long", std::string(2000, 'x'));
    EXPECT_EQ(GETDDEMLDATA(*sheet, "Long"), std::string(1023, 'x'));
    EXPECT_FALSE(GETDDEMLDATA(*sheet, "Stuck"));
    EXPECT_EQ(app.takeMessage(), "Data not available from server.");

    // The new peer has a new process id. The old pointer must still be the shared conversation and
    // must read that new id, not a value from the dead process.
    killPeer();
    startPeer();
    EXPECT_EQ(CONNECTTODDEMLSERVER("Peer 1", "Sheet", false), sheet);
    EXPECT_EQ(GETDDEMLDATA(*sheet, "Process"), item("Process"));
}

TEST_F(Dde, LinksFollowTheirItemsUntilTheLastFormWithThemCloses) {
    startPeer();
    app.newForm(priceList());
    pasteLink("Price", "R1C1");
    pasteLink("Note", "WarmNote");
    // The line break at the end of the data is dropped, so Price can take 42 as a number.
    setItem("R1C1", "42\r\n");
    setItem("WarmNote", "asked for");
    EXPECT_TRUE(becomes("Note", "asked for"));
    EXPECT_EQ(app.value("Price"), "42");

    // 100 lies outside 1 to 99: the user gets a message and the field keeps 42.
    setItem("R1C1", "100");
    EXPECT_TRUE(app.waitUntil([&] { return !app.takeMessage().empty(); }));
    EXPECT_EQ(app.value("Price"), "42");

    app.newForm(priceList());
    pasteLink("Again", "R1C1");
    // Closing the second form leaves 2 advise loops, because the first form still follows R1C1 and
    // WarmNote. Only when that form closes too does the count fall to 0.
    for (const char* loopsLeft : {"2", "0"}) {
        app.answer("No");
        app.command(command::closeForm);
        EXPECT_EQ(item("Advised"), loopsLeft);
    }
}

TEST_F(Dde, AValueForTheFieldThatIsBeingTypedInWaitsUntilTheEntryEnds) {
    startPeer();
    app.newForm(Template("Visit").field("Note").field("City", comboBox({"Oslo"}).editable()).field("After"));
    pasteLink("Note", "R1C1");
    // As Paste Link would make it, in the conversation that that has opened.
    auto comboLink = makeOwned<DDELINK>(app.field("City"), LinkSource{"Peer 1", "Sheet", "R2C1"});
    // Advice must start before the link is handed to the form, since comboLink is empty after the
    // move.
    comboLink->startAdvice();
    app.form().ADDDDELINK(std::move(comboLink));
    for (const auto& [field, linked] : {std::pair{"Note", "R1C1"}, {"City", "R2C1"}}) {
        app.clickField(field);
        app.type("Ann");
        setItem(linked, "Carl");
        // Makes sure that Carl has arrived and is being held back before typing goes on. Otherwise
        // the check of "Ann Smith" could pass merely because the value was late.
        EXPECT_TRUE(app.waitUntil([] { return ddeLinkValuesWaitP(); })) << field;
        app.type(" Smith");
        const std::string typed = std::string_view(field) == "Note" ? app.editText() : app.listOf(field).text();
        EXPECT_EQ(typed, "Ann Smith") << field;
        // The tab ends the entry, and the waiting value then replaces what was typed.
        app.type("\t");
        EXPECT_TRUE(becomes(field, "Carl")) << field;
    }
}

TEST_F(Dde, StoredLinksLieIdleUntilTheUserUpdatesThem) {
    startPeer();
    app.newForm(priceList());
    pasteLink("Price", "R1C1");
    app.saveAs("Linked.VFM");
    // With the peer dead and the filler restarted, the link can come only from the stored form.
    killPeer();
    app.restart();

    app.openForm("Linked.VFM");
    app.answer("No");
    app.command(command::updateLinks);
    EXPECT_EQ(app.takeMessage(), "Update Links to other Objects?");
    app.command(command::closeForm);
    // The peer is still registered, so this shows that neither opening the form nor the declined
    // update started it.
    EXPECT_FALSE(peerRuns());

    startPeer();
    setItem("R1C1", "7");
    app.openForm("Linked.VFM");
    app.answer("Yes");
    app.command(command::updateLinks);
    EXPECT_EQ(app.value("Price"), "7");
    // After the accepted update the link is live again: 8 arrives without a further command.
    setItem("R1C1", "8");
    EXPECT_TRUE(becomes("Price", "8"));
}

TEST_F(Dde, LinkWhoseFieldIsGoneIsSkipped) {
    app.newForm(priceList());
    app.form().ADDDDELINK(makeOwned<DDELINK>(app.field("Note"), LinkSource{"Nobody", "", "x"}));
    app.saveAs("Linked.VFM");
    app.command(command::closeForm);
    // Replaces the template by one without Note, so the stored link has no field when the form is
    // opened again.
    Template("Prices").field("Price").write(app.path("Prices.VTM"));

    app.openForm("Linked.VFM");
    ASSERT_EQ(app.form().ddeLinks.size(), 1U);
    app.answer("Yes");
    app.command(command::updateLinks);
    // The question is the only message: the link to Nobody is not tried, or a connection failure
    // would show here.
    EXPECT_THAT(app.takeMessages(), ElementsAre("Update Links to other Objects?"));
}

using DdeWithoutABus = test::FillerTest;

TEST_F(DdeWithoutABus, OldLinkRecordFindsItsField) {
    app.newForm(priceList());
    // The link record is read on behalf of the form named here, and the setting lasts only for
    // this scope.
    const Scoped reading(_FORMBEINGREAD, &app.form());
    File file(test::fromHex("04 00 4E 6F 74 65  01 00 53  01 00 54  01 00 49"));
    app.form().ADDDDELINK(readOldDdeLink(file));
    // The reader must use up the whole record, or whatever follows it in a file would be read from
    // the wrong place.
    EXPECT_EQ(file.bytesLeft(), 0U);
    SETDDELINKDATA({"S", "T", "I"}, "news");
    EXPECT_EQ(app.value("Note"), "news");
}

// A refusal appears in the status line with one beep. The cases are a clipboard without the Link
// format and one whose Link data names a service only.
TEST_F(DdeWithoutABus, PasteLinkSaysWhyItRefuses) {
    app.newForm(priceList());
    const std::pair<platform::ClipboardContents, std::string> cases[] = {
        {{.text = "no link"}, "The clipboard holds no link"},
        {{.formats = {{"Link", "Peer 1"}}}, "The link on the clipboard is unreadable"},
    };
    for (const auto& [clipboard, why] : cases) {
        platform::setClipboard(clipboard);
        app.clickField("Note");
        app.command(command::pasteLink);
        EXPECT_EQ(app.status(), why);
        EXPECT_EQ(app.takeBeeps(), 1);
    }
}

TEST_F(DdeWithoutABus, ScriptReachesItsOwnFillerAndNobodyElse) {
    app.newForm(scripted("SET d = NEW DDE(\"Tallyworks\", \"\")\nd.Execute \"[Exit]\"\nAnswer.Value = \"done\""));
    EXPECT_EQ(app.value("Answer"), "done");

    // ON ERROR RESUME NEXT lets the script pass the failed SET, so only the two connection
    // messages remain.
    app.newForm(scripted("ON ERROR RESUME NEXT\nSET d = NEW DDE(\"Peer 1\", \"Sheet\")"));
    EXPECT_THAT(app.takeMessages(), connectionFailure);
}

}  // namespace
