/*
 * Asks for a password once, or twice when a new one is set. Both functions build a dialog, attach
 * its handlers and hand it to runForPassword, which gives the typed text, or nothing if the dialog
 * was not accepted.
 */
#include "fcore/object/settings/help.h"
#include "fcore/object/settings/messages.h"
#include "fcore/text/window/file_dialog.h"
#include "fcore/text/window/message_box.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

constexpr int idPassword = 101;
constexpr int idVerify = 102;

Layout passwordField(int id) {
    // Both fields share this limit, so a long password is held to the same length in each and the
    // two can still match.
    constexpr int longestPassword = 39;
    return password(id).limit(longestPassword).width(28);
}

void GETPASSWORDDLGPROC(Dialog& dialog) {
    dialog.help = [] { showItemHelp(generalHelp); };
}

/// Stays open until both entries agree.
void SETPASSWORDDLGPROC(Dialog& dialog) {
    GETPASSWORDDLGPROC(dialog);
    // Replaces the plain OK, so only matching entries end the dialog as accepted. Two empty
    // entries match as well, and the caller then gets an empty string, not nothing.
    dialog.on(idOk, [&] {
        if (dialog[idPassword].text() == dialog[idVerify].text()) return dialog.end(Dialog::accepted);
        DllErrorMessageString(&dialog, loadMRCString(libraryText::passwordsDoNotMatch));
        // Verify keeps its text; only the first entry is selected for retyping.
        dialog[idPassword].setFocus();
        dialog[idPassword].selectAll();
    });
}

std::optional<std::string> runForPassword(Dialog& dialog, Window* owner) {
    if (!runDialogBox(dialog, owner)) return std::nullopt;
    return dialog[idPassword].text();
}

}  // namespace

std::optional<std::string> retrievePassword(Window* owner) {
    Dialog dialog("GETPASSWORD", "Get Password",
                  column({fields({{"&Password:", passwordField(idPassword)}}), okCancel()}));
    GETPASSWORDDLGPROC(dialog);
    return runForPassword(dialog, owner);
}

std::optional<std::string> askForNewPassword(Window* owner) {
    Dialog dialog("SETPASSWORD", "Set Password",
                  column({fields({{"&Password:", passwordField(idPassword)}, {"&Verify:", passwordField(idVerify)}}),
                          okCancel()}));
    SETPASSWORDDLGPROC(dialog);
    return runForPassword(dialog, owner);
}

}  // namespace vireo
