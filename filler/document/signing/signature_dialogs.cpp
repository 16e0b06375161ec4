/*
 * Runs the two signature dialogs: one in which the user signs or unsigns a field, and one that
 * lists the signatures that verify. The first changes nothing in the form. It unlocks the signer
 * that the caller passed in and returns the choice, which runSignatureDialog then carries out with
 * that same signer.
 */
#include "filler/document/signing/signature_dialogs.h"

#include "fcore/object/settings/help.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/messages.h"
#include "filler/document/signing/field_signature.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform::layout;
using platform::Dialog;

/// The guide's section on signing.
constexpr HelpId signingHelp = 0x30F98;

void showHelp() {
    showItemHelp(signingHelp, _HELPFILENAME);
}

}  // namespace

SignatureChoice SIGNATUREDLGPROC(const FORMFIELD& field, Signer& signer) {
    enum { userName = 101, passwordEdit = 102, unsign = 104 };
    constexpr int longestPassword = 98;

    // Without a usable name there is nothing to sign with, so the user gets a message and the
    // dialog does not open, not even for unsigning.
    const std::optional<std::string> name = signer.GETUSERNAME();
    if (!name) {
        ERRORMESSAGE(Msg::noSignerName);
        return SignatureChoice::cancel;
    }

    const bool needsPassword = signer._ISQUORINPASSWORDNEEDED();
    std::vector<std::pair<std::string, platform::Layout>> rows = {{"User", edit(userName).width(30)}};
    // The password row exists just when it is needed, so its control may be touched only under the
    // same condition.
    if (needsPassword) rows.emplace_back("&Password:", password(passwordEdit).limit(longestPassword));
    Dialog dialog("SIGNATURE", "Signature",
                  column({fields(std::move(rows)), buttons({button(platform::idOk, "Sign").asDefault(),
                                                            button(unsign, "&Unsign"), cancelButton()})}));
    dialog[userName].setText(*name);
    dialog[userName].enable(false);
    // A signature field with no value has nothing to take off.
    dialog[unsign].enable(field.VALUEP());
    dialog.help = showHelp;

    dialog.on(unsign, [&] { dialog.end(static_cast<int>(SignatureChoice::unsign)); });
    dialog.on(platform::idOk, [&] {
        // With no password needed, the check is skipped and the control that is not there stays
        // unread. A wrong password leaves the dialog open, with the text selected for another try.
        if (!needsPassword || signer.CHECKPASSWORD(dialog[passwordEdit].text())) {
            return dialog.end(static_cast<int>(SignatureChoice::sign));
        }
        beep("Incorrect password");
        dialog[passwordEdit].setFocus();
        dialog[passwordEdit].selectAll();
    });
    // A negative result of the dialog becomes 0, which is cancel.
    return static_cast<SignatureChoice>(std::max(dialog.run(_HMAINWND), 0));
}

void VERIFIEDLISTDLGPROC(const Form& form) {
    constexpr int signatureList = 101;
    Dialog dialog(
        "VERIFIEDSIGNATURES", "Verified Signatures",
        column({label("Verified Signatures:"), listBox(signatureList).width(64).lines(6), buttons({okButton()})}));
    dialog.help = showHelp;
    {
        const WaitCursor wait;
        for (const Owned<FIELDSIGNATURE>& signature : form.signatures) {
            const Verification verification = signature->VERIFYSIGNATURE(form);
            // A signature that fails is left out of the list without a message.
            if (verification.good()) dialog[signatureList].addItem(signature->verifiedText(form, verification));
        }
    }
    dialog.run(_HMAINWND);
}

}  // namespace vireo
