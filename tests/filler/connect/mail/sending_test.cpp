/*
 * Sends forms by mail and compares what the server received with the form, its file and the
 * messages shown. Most tests log in first and then call send, which returns whether the mail went
 * out. Answers to dialogs are registered ahead in the order in which they are needed, and
 * restarting the filler separates what is kept in settings or files from what lasts only for the
 * run.
 */
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/settings/private_ini.h"
#include "filler/document/host/messages.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/filler/connect/mail/mail_fixture.h"
#include "tests/support/regional_settings.h"
#include "tests/support/specimens/settings_records.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A memo starts without a file and has no required fields, so sending one is held up by neither
// unless a test arranges it.
class Mailing : public test::MailTest {
protected:
    static Template memo() { return Template("Memo").field("Note").field("Other"); }
    bool send(std::string_view recipients = "bob@x.org", const CoverNote& note = {}) {
        return SENDTHRUMAIL(app.form(), recipients, note);
    }
};

TEST_F(Mailing, AWrongPasswordIsAskedForAgainAndTheRightOneIsKeptOnlyForTheRun) {
    test::writeAddressBook("Office", test::vCard("Ann", "Archer", "ann@x.org"));
    app.newForm(memo());
    // The first send uses up both answers, the wrong one and the right one. The second send has
    // none left and must manage with the password already kept.
    answerLogin("Ann Archer", "guess");
    answerLogin("Ann Archer", "pw-ann");
    EXPECT_TRUE(send());
    EXPECT_TRUE(send());
    EXPECT_THAT(app.takeMessages(), ElementsAre("Invalid Password for Mail Login"));
    // The login name was looked up in the address book, so the sender shows both the name and the
    // address.
    EXPECT_EQ(server.takeMail().at(1)["From"], "Ann Archer <ann@x.org>");
    EXPECT_THAT(platform::readFile(platform::settingsFolder() / "win.ini").value(), Not(HasSubstr("pw-ann")));

    // After the restart the name is still known but the password is not, so only the password is
    // asked for.
    app.restart();
    app.onDialog("Get Password", [&](Dialog&) { app.type("pw-ann\n"); });
    EXPECT_EQ(GETCURRENTUSERNAME(), "Ann Archer");
}

// No dialog answer is registered, because the name must come from the settings without any
// question.
TEST_F(Mailing, AServerWithoutLoginAsksNothingAndStillGivesTheUsersName) {
    const test::SmtpServer open("open");
    mailSettings().set("Path", open.url());
    mailSettings().set("Name", "ann@x.org");
    EXPECT_EQ(GETCURRENTUSERNAME(), "ann@x.org");
}

TEST_F(Mailing, AServerThatHasMovedCanBeEnteredAtTheNextAttempt) {
    // Nothing is expected to listen at this address, so the login fails. The next one enters the
    // real server in the dialog, and that address replaces the stored one.
    mailSettings().set("Path", "smtp://localhost:1");
    mailSettings().set("Name", "ann@x.org");
    EXPECT_FALSE(LOGINMAIL());
    EXPECT_THAT(app.takeMessage(), StartsWith("The mail server cannot be reached."));
    logInAsAnn();
    EXPECT_EQ(mailSettings().text("Path"), server.url());
}

TEST_F(Mailing, ARequiredLoginKeepsOutWhoeverLacksThePassword) {
    WriteToPrivateIni("RequiredLogin", "yes");
    // The first restart gets the right login and the filler runs. In the second, a wrong password
    // leads to the login dialog, and cancelling that ends the program.
    answerLogin("ann@x.org", "pw-ann");
    app.restart();
    EXPECT_TRUE(app.running());

    app.onDialog("Get Password", [&](Dialog&) { app.type("guess\n"); });
    app.onDialog("Mail Login", [&](Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
    app.restart();
    EXPECT_EQ(app.takeMessage(), "Invalid Password for Mail Login");
    EXPECT_FALSE(app.running());
}

TEST_F(Mailing, WhatIsAttachedIsTheFormAsItIsNowEvenWithoutAFile) {
    const std::pair<const char*, std::function<void(Form&)>> cases[] = {
        {"never saved", [](Form&) {}},
        {"not written by Save", [](Form& form) { form.options.saveToFile = false; }},
        {"embedded", [](Form& form) { form.oleDocumentName = "Report"; }},
    };
    logInAsAnn();
    for (const auto& [kind, prepare] : cases) {
        app.newForm(memo());
        app.enter("Note", kind);
        prepare(app.form());
        // The folder is listed before and after the send, so a temporary file left behind would
        // show as a difference.
        const auto temporaryFiles = platform::listFolder(platform::temporaryFolder());
        ASSERT_TRUE(send());
        EXPECT_EQ(platform::listFolder(platform::temporaryFolder()), temporaryFiles);
        EXPECT_TRUE(app.form().fileName.empty());
        // Sending does not count as saving. The form that Save does not write is unmodified here,
        // while the other two stay modified.
        EXPECT_EQ(app.form().modified, app.form().options.saveToFile) << "closing must still ask: " << kind;
        // Ends the embedded state before the received form is opened.
        app.form().oleDocumentName.reset();

        const test::ReceivedMail mail = onlyMail();
        EXPECT_EQ(mail["file"], "tempmail.vfm");
        openAttachment(mail, std::string(kind) + ".VFM");
        EXPECT_EQ(app.value("Note"), kind);
    }
}

TEST_F(Mailing, AFormWithAFileIsCheckedAndSavedFirst) {
    logInAsAnn();
    app.newForm(Template("Memo").field("Note", text().required()));
    // Note is required and still empty, so the check before sending refuses the form.
    EXPECT_FALSE(send());
    EXPECT_THAT(app.takeMessage(), HasSubstr("equired"));

    app.enter("Note", "first");
    app.saveAs("Mine.VFM");
    app.enter("Note", "second");
    // Counted after saveAs, so the comparison at the end shows that a send adds no tracking event.
    const size_t events = app.form().trackingEvents.size();
    // The list has extra blanks, an address written with AT and a comma at the end; it must arrive
    // as two plain addresses.
    ASSERT_TRUE(send("bob@x.org,  carol AT x.org,", {.subject = std::string(300, 's'), .text = ""}));
    const test::ReceivedMail mail = onlyMail();
    EXPECT_EQ(mail["file"], "Mine.VFM");
    EXPECT_EQ(mail["recipients"], "bob@x.org,carol@x.org");
    // The prefix has 13 characters and 242 of the 300 follow, so the whole subject is cut to 255.
    EXPECT_EQ(mail["Subject"], "VIREO FORM - " + std::string(242, 's'));
    // The file now holds "second", because the send saved the form before attaching it.
    EXPECT_TRUE(mail.attachment == app.folder.read("Mine.VFM"));
    EXPECT_FALSE(app.form().modified);
    EXPECT_EQ(app.form().trackingEvents.size(), events);
}

TEST_F(Mailing, AnAttachmentKeepsTheDoubtOfAValueKeptAsStored) {
    using namespace test::formBytes;
    app.newForm(Template("Dates").field(
        "Due", restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::internationalShort); })));
    app.enter("Due", "3/5/27");
    app.saveAs("Mine.VFM");
    // A record that no longer says where the year goes.
    const std::vector<std::string> lostYear = with(valueSettingEntries(international()), "sShortDate", "M/d");
    // Without the year in the date format, the file no longer tells how its date was written,
    // which puts the value in doubt under other regional settings.
    app.folder.write("Mine.VFM", withSettingsRecords(app.folder.read("Mine.VFM"), {settingsRecord(lostYear)}));
    {
        // The German settings last until the end of this block. The filler is restarted inside it
        // to open the form under them, and again after it to open the attachment under the former
        // ones.
        const test::RegionalSettings german(test::RegionalSettings::german());
        app.restart();
        app.openForm("Mine.VFM");
        EXPECT_THAT(app.takeMessages(),
                    ElementsAre(NEWRCSTRING(Msg::notationValuesInDoubt, app.path("Mine.VFM").text(), "Due")));
        logInAsAnn();
        ASSERT_TRUE(send());
    }
    app.restart();
    openAttachment(onlyMail());
    // The message differs from the first one: it speaks of a value kept as stored, so the doubt
    // has travelled with the attachment.
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(NEWRCSTRING(Msg::keptValuesInDoubt, app.path("Received.VFM").text(), "Due")));
    EXPECT_EQ(app.value("Due"), "3/5/2027");
}

TEST_F(Mailing, TheSaveBeforeAMailAsksBeforeReplacingAFileThatAnotherWrote) {
    logInAsAnn();
    app.newForm(memo());
    app.enter("Note", "first");
    app.saveAs("Shared.VFM");
    // These bytes from the first save are put back after the second, which makes the file look as
    // if another program had replaced it.
    const std::string others = app.folder.read("Shared.VFM");
    app.enter("Note", "second");
    app.command(command::save);
    ASSERT_TRUE(platform::writeFile(app.path("Shared.VFM"), others));
    app.enter("Note", "third");

    // Enter takes the default answer, which leads to the file dialog, and that is cancelled. The
    // send must then fail, leave the file alone and mail nothing.
    app.onDialog("MESSAGE", [&](Dialog&) { app.press("Enter"); });
    app.onDialog("FILEDIALOG", [&](Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
    EXPECT_FALSE(send());
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("Shared.VFM has been replaced or changed on the disk")));
    EXPECT_EQ(app.folder.read("Shared.VFM"), others);
    EXPECT_THAT(server.takeMail(), IsEmpty());

    // Yes allows the file to be replaced, and the mail carries the newly written form.
    app.answer("Yes");
    ASSERT_TRUE(send());
    app.takeMessage();
    EXPECT_TRUE(onlyMail().attachment == app.folder.read("Shared.VFM"));
    EXPECT_NE(app.folder.read("Shared.VFM"), others);
}

// Each of the four sends fails for its own reason, and the messages follow in the same order. One
// unknown name stops the whole mail, so bob gets nothing either.
TEST_F(Mailing, AFailedSendSaysWhyAndClosesItsConnection) {
    logInAsAnn();
    app.newForm(memo());
    EXPECT_FALSE(send(" , "));
    EXPECT_FALSE(send("bob@x.org, Nobody"));
    // A line break would end the subject and turn the rest into a header line of its own, here a
    // further recipient.
    EXPECT_FALSE(send("bob@x.org", {.subject = "Hi\r\nBcc: eve@x.org", .text = ""}));
    EXPECT_FALSE(send("refused@x.org"));
    EXPECT_THAT(app.takeMessages(),
                ElementsAre("Must enter a name to send the message to", StartsWith("\"Nobody\" is in none"),
                            "The subject cannot hold a line break.", "The mail server refused.\n550 No such user"));
    EXPECT_THAT(server.takeMail(), IsEmpty());
    EXPECT_TRUE(server.allConnectionsClosed());

    EXPECT_TRUE(send("hangup@x.org")) << "the server has taken the message, however it says goodbye";
}

// The script sends the form while it is being saved. That exactly one message arrives shows that
// the send does not set off the script again.
TEST_F(Mailing, ASaveScriptCanSendTheForm) {
    logInAsAnn();
    app.newForm(memo().script(FormScript::save, "Source.Send \"archive@x.org\""));
    app.enter("Note", "kept");
    app.saveAs("Mine.VFM");
    const test::ReceivedMail mail = onlyMail();
    EXPECT_EQ(mail["recipients"], "archive@x.org");
    openAttachment(mail);
    EXPECT_EQ(app.value("Note"), "kept");
}

}  // namespace
}  // namespace vireo
