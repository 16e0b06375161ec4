// Forms that use several connections at once: databases, signatures, routes, embedding, DDE and the printer.

#include "fcore/object/settings/private_ini.h"
#include "filler/connect/database/sample_database.h"
#include "samples/link_design.h"
#include "samples/route_design.h"
#include "tests/filler/connect/mail/mail_fixture.h"
#include "tests/support/bus/container.h"
#include "tests/support/bus/private_bus.h"
#include "tests/support/database.h"
#include "tests/support/pdf.h"
#include "tests/support/programs.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;
using testing::ElementsAre;
using testing::HasSubstr;

/// A base of the fixture, since the bus must be there before the filler starts.
struct OnABus {
    test::PrivateBus bus;
};

// Bases are built in the order listed and destroyed in reverse, so OnABus must stay first: the bus
// then also outlives the filler.
class Together : protected OnABus, public test::MailTest {
protected:
    // Code is the key: entering one looks up its row in items and fills Article and Price from it.
    // The link works the other way too, as saving a form with a changed price updates the row.
    static Template priceChange() {
        return Template("Price")
            .field("Code", text(10))
            .field("Article", text(60))
            .field("Price", money())
            .link(Link(std::string(sampleDataSource), "items")
                      .key("code", "Code")
                      .column("description", "Article")
                      .column("price", "Price"));
    }

    static Route toBob() { return Route("Price").stop(Stop("Buyer")).stop(Stop("Manager", "bob@x.org")); }

    // Makes a new key with a self-signed certificate, packs both into id.p12 and signs by clicking
    // the field. The KeyFilename setting must already name that file, and the password typed into
    // control 102 must be the one given to the export.
    void sign(std::string_view field) {
        test::runIn(app.folder.path(),
                    "openssl req -x509 -newkey ed25519 -nodes -subj /CN=Ann -keyout id.key -out id.pem");
        test::runIn(app.folder.path(),
                    "openssl pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
        // Set up before the click, since the click is what brings the dialog.
        app.onDialog("Signature", [&](Dialog& dialog) {
            app.fill(dialog[102], "secret");
            app.clickButton(dialog, "Sign");
        });
        app.clickField(field);
    }

    // Call this before whatever prints. It confirms the print dialog and then names the PDF in the
    // file dialog that follows.
    void announcePrinting() {
        app.onDialog("PRINT", [&](Dialog& dialog) { app.clickButton(dialog, "OK"); });
        app.answerFileDialog(app.path("Printed.pdf").native());
    }

    // Gives the first page only, and throws if nothing was printed.
    std::string printed() const { return test::Pdf(app.path("Printed.pdf")).pages().at(0); }
};

TEST_F(Together, SignedValuesArriveAsSignedThoughTheirRecordHasChanged) {
    // Written before the restart so that the filler comes up with the setting in place. The key
    // file itself is not made until sign runs.
    WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
    app.restart();
    test::SampleDatabase database;
    app.newForm(priceChange().field("Note").field("Signed", signature({"Article", "Price"})).route(toBob()));
    app.enter("Code", "C010");
    app.enter("Price", "21");
    sign("Signed");
    app.saveAs("Change.VFM");
    // The price typed over the looked-up one has reached the database, so form and record agree at
    // the time of signing.
    EXPECT_THAT(database.rows("SELECT code FROM items WHERE price = 21"), ElementsAre("C010"));
    logInAsAnn();
    sendToNextStop(saveAndClose);
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org")));

    // Moves the price in the table away from the signed 21. If opening the mail looked the record
    // up again, the form would show 99 and no longer match its signature.
    database.run("UPDATE items SET price = 99");
    openAttachment(onlyMail());
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("Verified signature")));
    EXPECT_EQ(app.value("Price"), "$21.00");

    // The key is not signed, but what it looks up is.
    app.enter("Code", "P014");
    // P014 is the laboratory notebook and now costs 99, yet both signed fields keep what C010 gave
    // them: a lookup may not write into signed values.
    EXPECT_EQ(app.value("Price"), "$21.00");
    EXPECT_EQ(app.value("Article"), "Coffee beans, 1 kg");
}

TEST_F(Together, AnEmbeddedFormIsPrintedAndMailedAndStaysInItsDocument) {
    test::SampleDatabase database;
    test::Container container;
    // The container's Create makes the filler ask for a template, so the answer must be ready
    // before obtain is called.
    app.answerFileDialog(priceChange().route(toBob()).write(app.path("Price.VTM")).native());
    ASSERT_TRUE(container.obtain("Create", "Memo"));
    app.settle();
    app.enter("Code", "C010");

    announcePrinting();
    app.pick("File|Print");
    EXPECT_THAT(printed(), HasSubstr("Coffee beans"));

    logInAsAnn();
    answerFormSend(close);
    // Sending from inside a document brings two messages, the report of the mail and the question
    // about updating Memo. These answers are for them, in that order.
    app.answer("OK");
    app.answer("Yes");
    app.pick(command::sendToNextStop);
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("bob@x.org"), HasSubstr("update Memo")));
    // Waits for both effects of the Yes: the container holds the form's data and the filler has
    // let the form go.
    EXPECT_TRUE(app.waitUntil([&] { return !container.state().native.empty() && !app.hasForm(); }));

    openAttachment(onlyMail());
    EXPECT_EQ(app.value("Article"), "Coffee beans, 1 kg");
    EXPECT_TRUE(app.menuItem(app.frame(), "File|Save As"));
}

TEST_F(Together, OneScriptQueriesTalksPrintsAndSends) {
    test::SampleDatabase database;
    logInAsAnn();
    // The script leaves its DDE conversation open until the last line, so printing and sending
    // happen while it and the database are in use. Rows and columns count from zero: the query's
    // first row and only column go into Article, and the printout and the mail are checked for
    // that text.
    app.newForm(Template("Offer").field("Article", text()).menuItem("F&orm", "Offer", "Offer", R"(
        Dim Stock As DB, Found As DBRecords, Talk As DDE, This As FORM
        Set Stock = New DB("Vireo Samples")
        Set Found = Stock.ExecuteSQL("SELECT description FROM items WHERE code = 'P014'")
        Article.Value = Found.GetRecord(0).GetAttribute(0)
        Set Talk = New DDE("Tallyworks", "")
        Set This = Bind FORM("")
        This.Print
        This.Send "bob@x.org"
        Talk.Terminate)"));
    // Must come before the menu item is picked, because the script's Print brings up the dialogs
    // while it runs.
    announcePrinting();
    app.pick("Form|Offer");
    EXPECT_THAT(printed(), HasSubstr("Laboratory notebook"));

    openAttachment(onlyMail());
    EXPECT_EQ(app.value("Article"), "Laboratory notebook");
}

}  // namespace
}  // namespace vireo
