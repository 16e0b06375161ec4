/*
 * Checks signing of form fields from the key file through to the dialogs: which values a signature
 * covers, what happens when they are changed, and whether it still verifies after the form is
 * saved and opened. Keys and certificates are made with openssl in the test's own folder. Opening
 * a form verifies its signatures and reports through messages, and take() empties that log, so
 * each check sees what came since the last one. Some tests alter the saved file's bytes to make
 * verification fail.
 */
#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "fcore/text/font/font.h"
#include "filler/document/signing/field_signature.h"
#include "filler/document/signing/signature_dialogs.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/programs.h"
#include "tests/support/regional_settings.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;

// The certificate holds the name in UTF-8, while the program shows it with one byte per character,
// hence the \xFC.
constexpr const char* verified = "Verified signature 'Approval' by 'Ann M\xFCller (not certified)'.";

class Signing : public test::FormFolder {
protected:
    Signing() {
        // The key is left unencrypted by -nodes so that later commands can use it without asking.
        // The -utf8 option makes openssl read the subject as UTF-8.
        openssl("req -x509 -newkey rsa:2048 -nodes -utf8 -subj \"/CN=Ann Müller\" -keyout ann.key -out ann.pem");
        // With -certpbe NONE the certificate in the file is not encrypted, so the signer's name
        // can be read before a password is given. The dialog test relies on that.
        openssl("pkcs12 -export -certpbe NONE -inkey ann.key -in ann.pem -passout pass:secret -out ann.p12");
    }

    // Runs in the test folder, so the commands can use bare file names.
    void openssl(const std::string& arguments) const { test::runIn(path("").native(), "openssl " + arguments); }

    // Amount is covered by both signatures, Reason by Approval alone and Free by neither. The
    // action applies to Approval; Review is fixed to invalidate.
    static Template claim(SIGNATUREACTION action = SIGNATUREACTION::lock) {
        return Template("Claim")
            .field("Amount", decimal(2))
            .field("Reason")
            .field("Free")
            .field("Approval", signature({"Amount", "Reason"}, action))
            .field("Review", signature({"Amount"}, SIGNATUREACTION::invalidate));
    }

    void sign(const Form& form, std::string_view name) const {
        Signer signer(path("ann.p12"));
        // Signing needs the password to have been accepted first. The ASSERT leaves just this
        // helper, so a caller goes on after a failure.
        ASSERT_TRUE(signer.CHECKPASSWORD("secret"));
        field(form, name).HANDLESIGNFIELD(signer);
    }

    Owned<Form> signedClaim(SIGNATUREACTION action = SIGNATUREACTION::lock) const {
        Owned<Form> form = newForm(claim(action));
        // The amount has to be entered before signing, because a lock refuses it afterwards.
        enter(*form, "Amount", "1234.5");
        sign(*form, "Approval");
        return form;
    }
};

TEST_F(Signing, VerifiesOnOpeningUntilACoveredValueIsAltered) {
    const Owned<Form> form = signedClaim();
    enter(*form, "Free", "not covered");
    EXPECT_EQ(shown(*saveAndReopen(*form), "Approval"), "Ann M\xFCller (not certified)");
    EXPECT_THAT(messages.take(), ElementsAre(verified));

    std::string bytes = folder.read("filled.VFM");
    // Changes one digit in place, so the file keeps its length and its other contents. Searching
    // from the second digit on works whether or not a separator follows the first.
    bytes[bytes.find("234.50")] = '9';
    write("filled.VFM", bytes);
    // The failed signature stays in the form's list; the failure is only reported.
    EXPECT_EQ(openFilled()->signatures.size(), 1U);
    EXPECT_THAT(messages.take(), ElementsAre("Failed to Verify\n'The signed values have changed'"));
}

TEST_F(Signing, SurvivesSavingUnderOtherInternationalSettings) {
    ASSERT_TRUE(signedClaim()->NEWSAVEEXECUTIONFORMNF());
    {
        // The block ends the German settings, so the opening after it runs under the usual ones
        // again. What was signed must not depend on how numbers are written locally.
        const test::RegionalSettings german(test::RegionalSettings::german());
        saveAndReopen(*openFilled());
    }
    openFilled();
    // One message for each opening: openFilled, the reopening inside saveAndReopen, and the last
    // openFilled.
    EXPECT_THAT(messages.take(), ElementsAre(verified, verified, verified));
}

TEST_F(Signing, LockRefusesChangesAndWinsOverInvalidation) {
    const Owned<Form> form = signedClaim();
    // Amount now has one signature that locks it and one that would be taken off by a change. The
    // lock must win, so neither the entry nor the clearing gets through.
    sign(*form, "Review");
    const std::string before = shown(*form, "Amount");
    enter(*form, "Amount", "1");
    form->CLEARFORMVALUES(true);
    EXPECT_EQ(shown(*form, "Amount"), before);
    EXPECT_TRUE(field(*form, "Approval").VALUEP());
    EXPECT_FALSE(field(*form, "Reason").EDITABLEFIELDP());

    field(*form, "Approval").INVALIDATESIGNATURES();
    EXPECT_FALSE(field(*form, "Approval").VALUEP());
    // With the lock gone, Review still covers the amount, and its milder action takes over.
    EXPECT_EQ(field(*form, "Amount").SIGNATUREPROTECTEDFIELDP(), SIGNATUREACTION::invalidate);
}

TEST_F(Signing, ChangeTakesOffEverySignatureThatAllowsIt) {
    const Owned<Form> form = signedClaim(SIGNATUREACTION::invalidate);
    sign(*form, "Review");
    enter(*form, "Amount", "2");
    EXPECT_THAT(form->signatures, IsEmpty());
    EXPECT_FALSE(field(*form, "Approval").VALUEP() || field(*form, "Review").VALUEP());
    // The entry that took the signatures off is itself kept, shown with two decimals.
    EXPECT_EQ(shown(*saveAndReopen(*form), "Amount"), "2.00");
}

TEST_F(Signing, CoversTheRowsThatACoveredTableHasGained) {
    const Owned<Form> form = newForm(Template("Trip")
                                         .table("Costs", {.columns = {{"", text()}, {"", text()}}, .grows = true})
                                         .field("Approval", signature({"Costs_A1"})));
    enter(*form, "Costs_A1", "Taxi");
    enter(*form, "Costs_A2", "Hotel");
    sign(*form, "Approval");
    // This entry is refused, as the saved form below still shows Hotel.
    enter(*form, "Costs_A2", "Yacht");
    // Column B is not covered, so this is accepted and the table grows. The new A4 is locked from
    // the start, and the added row does not stop the signature from verifying.
    enter(*form, "Costs_B3", "Not covered, and adds a row");
    EXPECT_FALSE(field(*form, "Costs_A4").EDITABLEFIELDP());
    EXPECT_EQ(shown(*saveAndReopen(*form), "Costs_A2"), "Hotel");
    EXPECT_THAT(messages.take(), ElementsAre(verified));

    std::string bytes = folder.read("filled.VFM");
    // Both words have five letters, so nothing else in the file shifts.
    write("filled.VFM", bytes.replace(bytes.find("Hotel"), 5, "Yacht"));
    openFilled();
    EXPECT_THAT(messages.take(), ElementsAre("Failed to Verify\n'The signed values have changed'"));
}

// Signing changes the field's own value. When the field covers itself, that must neither take the
// signature off nor make it fail on opening.
TEST_F(Signing, FieldThatListsItselfStaysSigned) {
    for (const SIGNATUREACTION action : {SIGNATUREACTION::lock, SIGNATUREACTION::invalidate}) {
        const Owned<Form> form = newForm(Template("All").field("Approval", signature({"Approval"}, action)));
        sign(*form, "Approval");
        EXPECT_TRUE(field(*saveAndReopen(*form), "Approval").VALUEP());
        EXPECT_THAT(messages.take(), ElementsAre(verified));
    }
}

TEST_F(Signing, EntryThatChangesOnlyTheFontIsSavedAfterUnsigning) {
    const Owned<Form> form = newForm(claim());
    enter(*form, "Reason", "Rush");
    sign(*form, "Approval");
    field(*form, "Approval").INVALIDATESIGNATURES();
    // Taken after the signature is gone, so that the entry below is the one cause of any
    // difference.
    const std::string before = *form->fileImage();

    auto font = makeOwned<Font>();
    font->setName("Courier New");
    // The text stays the same and just the font differs, so an entry compared by text alone would
    // be dropped as no change.
    const auto entry = makeRef<MultiParagraph>("Rush", std::move(font));
    field(*form, "Reason").enterValue(entry, entry.get());
    EXPECT_NE(*form->fileImage(), before);
}

TEST_F(Signing, SignedDataHoldEveryCoveredFieldInOrder) {
    const Owned<Form> form = signedClaim();
    const std::string data = field(*form, "Approval").CREATEDATAFILEFORSIGNATURE();
    const std::string word = "VireoFormsSignature";
    ASSERT_TRUE(data.starts_with(word + "\xA0\x04") && data.ends_with("Null"));
    // Cuts the leading word and the four letters of Null at the end. What remains must stand in
    // the saved file byte for byte, so signed data and file share one form.
    EXPECT_THAT(*form->fileImage(), testing::HasSubstr(data.substr(word.size(), data.size() - word.size() - 4)));
}

TEST_F(Signing, DamagedBlockNeverVerifies) {
    Signer signer(path("ann.p12"));
    std::string block, name;
    // Without an accepted password nothing is signed.
    EXPECT_EQ(signer.SIGNMEMORYBLOCK("data", block, name), SignatureStatus::wrongPassword);
    ASSERT_TRUE(signer.CHECKPASSWORD("secret"));
    ASSERT_EQ(signer.SIGNMEMORYBLOCK("data", block, name), SignatureStatus::ok);
    EXPECT_TRUE(VERIFYSIGNATURE(block, "data").good());

    // Tries the lengths 0, 7, 14 and so on below the full size; a block cut short anywhere there
    // is reported as a bad block.
    for (size_t length = 0; length < block.size(); length += 7) {
        EXPECT_EQ(VERIFYSIGNATURE(block.substr(0, length), "data").status, SignatureStatus::badBlock);
    }
    // A forger would put the digest of the new values in.
    const size_t digestAt = block.find(platform::seal::digest("data"));
    // The 16-byte digest stands right before the signature, which for a 2048-bit RSA key is 2048 /
    // 8 = 256 bytes long and ends the block.
    EXPECT_EQ(digestAt, block.size() - 256 - 16);
    block.replace(digestAt, 16, platform::seal::digest("other"));
    // The digest now fits the new data, so it is the signature over it that has to give the change
    // away.
    EXPECT_EQ(VERIFYSIGNATURE(block, "other").status, SignatureStatus::badSignature);
}

TEST_F(Signing, NameIsCertifiedByATrustedAuthority) {
    // The second certificate is issued by the first one, and its key is of another kind than RSA.
    openssl("req -x509 -newkey ed25519 -nodes -subj /CN=Bob -CA ann.pem -CAkey ann.key -keyout bob.key -out bob.pem");
    openssl("pkcs12 -export -inkey bob.key -in bob.pem -passout pass:b -out bob.p12");
    Signer bob(path("bob.p12"));
    // This file's certificate is encrypted by default, so until the password is accepted the file
    // name stands in for the signer's name.
    EXPECT_EQ(bob.GETUSERNAME(), "bob.p12");
    ASSERT_TRUE(bob.CHECKPASSWORD("b"));
    std::string block, name;
    ASSERT_EQ(bob.SIGNMEMORYBLOCK("data", block, name), SignatureStatus::ok);
    EXPECT_EQ(name, "Bob (not certified)");

    const platform::Path authority = platform::settingsFolder() / "trusted" / "ann.pem";
    ASSERT_TRUE(platform::makeFolders(authority.folder()) && platform::writeFile(authority, folder.read("ann.pem")));
    // The same block is verified again without new signing: the name loses its addition because
    // the issuer's certificate now lies in the trusted folder.
    EXPECT_EQ(VERIFYSIGNATURE(block, "data").signer, "Bob");
    // The settings folder is not the test's own, so the certificate must go, or later tests would
    // see certified names.
    platform::removeFile(authority);
}

TEST_F(Signing, DialogSignsWithTheRightPasswordAndUnsigns) {
    // User and list share a number because they belong to different dialogs.
    constexpr int user = 101, password = 102, unsign = 104, list = 101;
    const Owned<Form> form = newForm(claim());
    FORMFIELD& approval = field(*form, "Approval");
    test::Ui ui;
    // A bare certificate file cannot be used for signing, so there is a message and no dialog.
    WriteToPrivateIni("KeyFilename", folder.path("ann.pem"));
    approval.runSignatureDialog();
    EXPECT_THAT(messages.take(), ElementsAre("Unable to get Signer Name."));

    WriteToPrivateIni("KeyFilename", folder.path("ann.p12"));
    // The handler has to be set before runSignatureDialog, which shows the dialog and runs it.
    ui.onDialog("SIGNATURE", [&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[user].text(), "Ann M\xFCller");
        EXPECT_FALSE(dialog[unsign].isEnabled());
        // A wrong password beeps and leaves the dialog open, so the second try goes into the same
        // one.
        ui.fill(dialog[password], "guess");
        ui.clickButton(dialog, "Sign");
        EXPECT_EQ(ui.takeBeeps(), 1);
        ui.fill(dialog[password], "secret");
        ui.clickButton(dialog, "Sign");
    });
    approval.runSignatureDialog();

    // Adds a signature that cannot verify, to show that the list leaves it out and holds one
    // entry.
    form->ADDSIGNATURE(makeOwned<FIELDSIGNATURE>(field(*form, "Review").fieldId, "no good"));
    ui.onDialog("VERIFIEDSIGNATURES", [&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[list].itemCount(), 1);
        EXPECT_EQ(dialog[list].itemText(0), verified);
        ui.clickButton(dialog, "OK");
    });
    VERIFIEDLISTDLGPROC(*form);

    ui.onDialog("SIGNATURE", [&](platform::Dialog& dialog) { ui.click(dialog[unsign]); });
    approval.runSignatureDialog();
    EXPECT_FALSE(approval.VALUEP());
    // Unsigning also lifts the lock from the fields that the signature covered.
    EXPECT_TRUE(field(*form, "Reason").EDITABLEFIELDP());
}

}  // namespace
}  // namespace vireo
