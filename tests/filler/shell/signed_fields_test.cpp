// What a signature does to the fields that it covers and to its own field, on the screen.

#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "tests/support/filler.h"
#include "tests/support/programs.h"

namespace vireo {
namespace {

using namespace samples;

// Every test gets a new key with its own self-signed certificate, and the private ini names the
// key file before any form is opened.
class SignedFields : public test::FillerTest {
protected:
    SignedFields() {
        // With -nodes the key file is not encrypted, so the next command reads it without asking.
        // The subject Bob is the signer that the second test looks for.
        test::runIn(app.folder.path(),
                    "openssl req -x509 -newkey ed25519 -nodes -subj /CN=Bob -keyout id.key -out id.pem");
        // The password must be the one that sign() types into the dialog.
        test::runIn(app.folder.path(),
                    "openssl pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
        WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
    }

    // The answer is set before the click, because the click brings up the dialog.
    void sign(std::string_view name) {
        app.onDialog("Signature", [&](platform::Dialog& dialog) {
            app.fill(dialog[102], "secret");
            app.clickButton(dialog, "Sign");
        });
        app.clickField(name);
    }
};

TEST_F(SignedFields, LockedListsLookAsBeforeAndTakeNoChoice) {
    const std::vector<std::string> lists = {"Kind", "Size", "Unit"};
    app.newForm(Template("Claim")
                    .field("Kind", comboBox({"Sick", "Vacation"}))
                    .field("Size", listBox({"S", "L"}))
                    .field("Unit", comboBox({"Lab", "Shop"}).editable())
                    .field("Approval", signature(lists)));
    // Counted from 0, item 1 is Vacation, L or Shop. So Home or a typed S has something to change:
    // from Vacation, either would lead to Sick.
    for (const std::string& name : lists) app.choose(app.listOf(name), app.listOf(name).itemText(1));
    sign("Approval");

    for (const std::string& name : lists) {
        SCOPED_TRACE(name);
        const std::string before = app.value(name);
        platform::Control& list = app.listOf(name);
        EXPECT_TRUE(list.isEnabled()) << "a disabled list is grey";
        app.click(list);
        app.press("Home");
        app.type("S");
        EXPECT_EQ(app.value(name), before);
        // The form's value and the text on the control are checked separately, as one could change
        // without the other.
        EXPECT_EQ(app.listOf(name).text(), before);
    }
}

TEST_F(SignedFields, AScriptCannotWriteIntoASignedSignatureField) {
    // Approval covers Amount alone, so Free can still be edited after signing, and that edit runs
    // the script which tries to overwrite the signer.
    app.newForm(Template("Claim")
                    .field("Amount")
                    .field("Free", text().afterEdit("Approval.Value = \"Fake Signer\""))
                    .field("Approval", signature({"Amount"})));
    app.enter("Amount", "12");
    sign("Approval");
    const std::string signer = app.value("Approval");
    // Without this, two empty values would pass the comparisons below.
    ASSERT_THAT(signer, testing::StartsWith("Bob"));

    // Tab goes on to the signature, which is left alone.
    app.onDialog("Signature", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
    app.enter("Free", "x");
    EXPECT_EQ(app.value("Approval"), signer);
    app.saveAndReopen();
    // Exactly one message may come, and it must report a verified signature, so the attempt has
    // not spoiled what was saved either.
    EXPECT_THAT(app.takeMessages(), testing::ElementsAre(testing::StartsWith("Verified signature 'Approval' by 'Bob")));
    EXPECT_EQ(app.value("Approval"), signer);
}

}  // namespace
}  // namespace vireo
