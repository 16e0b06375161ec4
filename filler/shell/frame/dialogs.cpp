/*
 * Gives a dialog its F1 help and runs it over the main window.
 */
#include "filler/shell/frame/dialogs.h"

#include "fcore/object/settings/help.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/host/application.h"
#include "platform/gui/dialog.h"

namespace vireo {

bool RUNDIALOGBOX(platform::Dialog& dialog, uint32_t helpTopic) {
    // Replaces a help handler that the dialog was given earlier.
    dialog.help = [helpTopic] { showItemHelp(helpTopic, _HELPFILENAME); };
    return runDialogBox(dialog, _HMAINWND);
}

}  // namespace vireo
