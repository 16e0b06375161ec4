/*
 * Opens a form named at the start or picked from the recent files, after checking the file and
 * asking for a password where one is set. Each check shows its own message, so callers just stop
 * on false.
 */
#include "filler/shell/app/opening.h"

#include "fcore/text/window/file_dialog.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/form_files.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "filler/shell/app/logo_window.h"
#include "filler/shell/settings/recent_files.h"
#include "platform/system/files.h"

namespace vireo {

using platform::Path;

bool unlockForm(const Path& file) {
    if (!GETPASSWORDP(file)) return true;
    // The logo goes first, so that it does not stand over the password dialog.
    KILLLOGO();
    const std::optional<std::string> password = retrievePassword(_HMAINWND);
    // No password means the dialog was left, which needs no message.
    if (!password) return false;
    if (VERIFYPASSWORD(file, *password)) return true;
    ERRORMESSAGE(Msg::incorrectPassword);
    return false;
}

bool checkFormFile(const Path& file) {
    if (VERIFYFORMFILE(file)) return true;
    // An empty location means a missing file; otherwise the file is there but is no form.
    ERRORMESSAGE(locateFormFile(file).empty() ? Msg::cannotFindFile : Msg::incorrectFormFormat, true, file.text());
    return false;
}

void openNamedFile(const Path& file) {
    if (!checkFormFile(file)) return;
    // A template goes straight on; unlockForm is called just for other files.
    if (file.hasExtension(templateExtension) || unlockForm(file)) ACTIVATEINITIALFORM(file);
}

void openRecentFile(int index) {
    const Path file = GETNTHLASTFILE(index);
    if (file.empty()) return;
    if (!platform::findExisting(file)) return ERRORMESSAGE(Msg::unableToOpen, false, file.text());
    if (unlockForm(file)) ACTIVATEEXECUTIONFORM(false, file);
}

}  // namespace vireo
