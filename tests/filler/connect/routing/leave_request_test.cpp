/*
 * Sends forms along routes by mail and checks the rows that each send leaves in a tracking table.
 * The leave request is walked as a whole: each user gets a restarted program, a fresh identity and
 * only the attachment that the previous user sent. The smaller tests change a route's tracking
 * schema in memory to see which columns and tables are written. Handlers for dialogs and answers
 * are set before the menu command that needs them.
 */
#include "fcore/object/settings/private_ini.h"
#include "filler/connect/database/sample_database.h"
#include "filler/connect/routing/tracking_schema.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/filler/connect/mail/mail_fixture.h"
#include "tests/support/database.h"
#include "tests/support/programs.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;
using testing::ElementsAre;
using testing::SizeIs;

class LeaveRequest : public test::MailTest {
protected:
    /// Starts the program for another user, who has an ID file and has never logged in to mail.
    void become(const std::string& name) {
        user = name;
        // Without a path and a name the program has to ask for a login at the next send, which
        // logInWhenAsked() answers for the current user.
        mailSettings().set("Path", "");
        mailSettings().set("Name", "");
        // The certificate is signed with its own key, which is why the messages below call its
        // owner not certified. The key stays unencrypted here so that the next command can pack
        // both into one file.
        openssl("req -x509 -newkey ed25519 -nodes -subj /CN=" + name + " -keyout id.key -out id.pem");
        openssl("pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
        WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
        // The settings are written first, so that the restarted program finds them.
        app.restart();
    }

    void openssl(const std::string& arguments) const { test::runIn(app.folder.path(), "openssl " + arguments); }

    void logInWhenAsked() { answerLogin(user + "@example.org", "pw-" + user); }

    void sign(std::string_view field) {
        // The click on the field opens the dialog, so its handler must be in place before.
        app.onDialog("Signature", [&](Dialog& dialog) {
            app.fill(dialog[102], "secret");
            app.clickButton(dialog, "Sign");
        });
        app.clickField(field);
    }

    test::ReceivedMail sendOn(Afterwards wishes, const std::string& expectedAddress) {
        answerFormSend(wishes);
        logInWhenAsked();
        app.pick("Form|Send to Next Stop");
        EXPECT_THAT(app.takeMessages(), ElementsAre(submitted(expectedAddress)));
        // Exactly one mail is expected for each send. It is returned because the next user opens
        // the form from its attachment.
        const test::ReceivedMail mail = onlyMail();
        EXPECT_EQ(mail["user"], user + "@example.org");
        EXPECT_EQ(mail["recipients"], expectedAddress);
        EXPECT_EQ(mail["Subject"], "VIREO FORM - Leave");
        return mail;
    }

    void fillInAsAnn() {
        become("ann");
        app.newSampleForm("Leave Request");
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // a of "ara" is one. The apostrophe and the accented letter also have to pass through SQL
        // and into the database's own encoding.
        app.enter("Employee",
                  "Ann O'M\xE9"
                  "ara");
        app.enter("FirstDay", "7/5/2027");
        app.enter("LastDay", "7/16/2027");
    }

    void walkTheRoute(test::DatabaseClient& database) {
        const std::string annSigned = "Verified signature 'Employee's signature' by 'ann (not certified)'.";
        const std::string bobSigned = "Verified signature 'Manager's signature' by 'bob (not certified)'.";
        fillInAsAnn();
        sign("EmployeeSignature");
        // The form is at its first stop, so there is nowhere to return to.
        EXPECT_FALSE(app.enabled(command::returnToPriorStop));
        const test::ReceivedMail toBob = sendOn(stayOpen, "bob@example.org");

        become("bob");
        openAttachment(toBob, "ForBob.vfm");
        // Signatures are checked as the attachment is opened, one message for each.
        EXPECT_THAT(app.takeMessages(), ElementsAre(annSigned));
        app.clickChoice("Decision", 0);
        sign("ManagerSignature");
        const test::ReceivedMail toCarol = sendOn(saveAndClose, "carol@example.org");
        EXPECT_FALSE(app.hasForm());

        become("carol");
        openAttachment(toCarol, "ForCarol.vfm");
        EXPECT_THAT(app.takeMessages(), testing::UnorderedElementsAre(annSigned, bobSigned));
        EXPECT_EQ(app.value("Employee"),
                  "Ann O'M\xE9"
                  "ara");
        // July 5, 2027 is a Monday and July 16 the Friday of the week after, which makes two weeks
        // of five working days.
        EXPECT_EQ(app.value("WorkingDays"), "10.0");
        EXPECT_EQ(app.value("Decision"), "Approved");
        EXPECT_TRUE(app.menuItem(app.frame(), "Form|Finish Route"));
        returnToBob();

        // Two sends forward gave two rows. Carol's return to Bob adds none.
        EXPECT_THAT(
            database.rows("SELECT Author, Template, RouteStop, FromName, ToName, Employee, LeaveKind "
                          "FROM Tracking ORDER BY ToName"),
            ElementsAre("ann@example.org|Leave|Employee|ann@example.org|bob@example.org|Ann O'Méara|Vacation",
                        "ann@example.org|Leave|Manager|bob@example.org|carol@example.org|Ann O'Méara|Vacation"));
        // The form keeps one ID all along its route, though it was opened anew from mail.
        EXPECT_THAT(database.rows("SELECT DISTINCT FormID FROM Tracking"), SizeIs(1));
    }

    void returnToBob() {
        app.onDialog("Return to Prior Stop", [&](Dialog& dialog) {
            // Ann, the first stop, heads the list. Return is clicked without choosing an entry,
            // and the form goes to Bob, the stop just before this one.
            EXPECT_EQ(dialog[101].itemText(0), "ann@example.org");
            app.clickButton(dialog, "Return");
        });
        answerFormSend();
        logInWhenAsked();
        app.pick("Form|Return to Prior Stop");
        EXPECT_EQ(onlyMail()["recipients"], "bob@example.org");
        // Stops count from 0, so this is still Carol's. The return sends the form off but does not
        // move the open one.
        EXPECT_EQ(app.form().routeStop, 2);
    }

    std::string user;
};

TEST_F(LeaveRequest, GoesFromAnnThroughBobToCarolAndIsTracked) {
    test::SampleDatabase database;
    walkTheRoute(database);
}

TEST_F(LeaveRequest, IsTrackedOnATeamsServerToo) {
    test::TestDatabase database(test::Engine::postgres);
    // The alias gives this database the name that the sample form looks for, so the same walk runs
    // unchanged.
    database.addAlias(sampleDataSource);
    // The script is stored as UTF-8 and is converted to the program's code page before it is run.
    database.run(platform::fromUtf8(platform::readFile(platform::programDirectory() / sampleDatabaseScript).value()));
    walkTheRoute(database);
}

TEST_F(LeaveRequest, GoesToTheManagerOfTheDepartmentAndEachFormHasItsOwnId) {
    test::SampleDatabase database;
    fillInAsAnn();
    sendOn(stayOpen, "bob@example.org");
    // Starts over with a new form, which must get another ID than the first even though the same
    // user fills it in.
    fillInAsAnn();
    app.choose(app.listOf("Department"), "Sales");
    sendOn(stayOpen, "dana@example.org");
    EXPECT_THAT(database.rows("SELECT DISTINCT FormID FROM Tracking"), SizeIs(2));
}

using Tracking = test::MailTest;

TEST_F(Tracking, EachDeliveredAddressGetsARowWithTheChosenColumns) {
    test::TestDatabase database(test::Engine::sqlite);
    database.run("CREATE TABLE Log (FormID TEXT, ToName TEXT, Amount INTEGER, Note TEXT)");
    Route route;
    // The second stop has two addresses, so one send must give two rows. The apostrophe in the
    // first would break an SQL statement that did not escape it.
    route.stop(Stop("Start")).stop(Stop("Next", "o'hara@x.org, bob@x.org")).stop(Stop("End", "refused@x.org"));
    app.newForm(Template("Claim")
                    .field("Amount", integer(1, 99))
                    .field("Note")
                    .route(route.trackedIn(database.name, "Log", {"Amount", "Note"})));
    TRACKINGSCHEMA& schema = *templateRoute(app.form())->trackingSchema;
    // Of the built-in columns only these two are written, beside the chosen fields Amount and
    // Note. The table has no others.
    schema.columns = trackingColumn::formId | trackingColumn::toName;
    schema.fieldIds.push_back(77);
    app.enter("Amount", "12");

    logInAsAnn();
    sendToNextStop();
    // The second send goes to the refused address. It is reported as failed and leaves no row, so
    // the table still holds only the two from before.
    sendToNextStop();
    EXPECT_EQ(app.takeMessages().back(), failed("refused@x.org"));
    EXPECT_THAT(database.rows("SELECT ToName, Amount, Note FROM Log"),
                ElementsAre("o'hara@x.org|12|NULL", "bob@x.org|12|NULL"));
}

TEST_F(Tracking, ATravellingRouteWritesUnaskedOnlyToItsTemplatesTable) {
    test::TestDatabase database(test::Engine::sqlite);
    for (const std::string table : {"Log", "Admins"}) database.run("CREATE TABLE " + table + " (Note TEXT)");
    Route route;
    route.stop(Stop("Start")).stop(Stop("Next", "bob@x.org")).stop(Stop("End", "carol@x.org"));
    app.newForm(Template("Claim").field("Note").route(route.trackedIn(database.name, "Log", {"Note"})));
    // Gives the form a route of its own, as one that came by mail has. The changes below touch
    // this copy and leave the template's route as it was.
    app.form().formRoute = app.form().route->copyObject();
    TRACKINGSCHEMA& schema = *walkedRoute(app.form())->trackingSchema;
    // The table has a single column, Note, so no built-in column may be written.
    schema.columns = 0;
    logInAsAnn();
    sendToNextStop();
    EXPECT_THAT(database.rows("SELECT * FROM Log"), SizeIs(1));

    // The form's own route now names another table than its template does. The program must ask
    // before it writes there, and No keeps the table empty.
    schema.table->name = "Admins";
    answerFormSend();
    app.answer("OK");
    app.answer("No");
    app.pick(command::sendToNextStop);
    EXPECT_THAT(app.takeMessages().back(), testing::HasSubstr("Let it change the table Admins"));
    EXPECT_THAT(database.rows("SELECT * FROM Admins"), SizeIs(0));
}

TEST_F(Tracking, AMissingTableIsReportedButDoesNotStopTheForm) {
    const test::TestDatabase database(test::Engine::sqlite);
    app.newForm(Template("Claim").field("Note").route(
        Route().stop(Stop("Start")).stop(Stop("Next", "bob@x.org")).trackedIn(database.name, "Gone")));
    logInAsAnn();
    sendToNextStop();
    // The mail is submitted first and the table's error reported after it, so the form still moves
    // on to stop 1.
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org"), testing::HasSubstr("Gone")));
    EXPECT_EQ(app.form().routeStop, 1);
}

}  // namespace
}  // namespace vireo
