/*
 * Turns message ids into finished texts and puts them before the user, as a notice through
 * `ERRORMESSAGESTRING` or as a question whose answer comes back as a bool.
 */
#include "filler/document/host/messages.h"

#include "fcore/object/settings/help.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/host/application.h"

namespace vireo {

std::string NEWRCSTRING(Msg id, std::string_view first, std::string_view second) {
    return fillIn(LOADRCSTRING(id), first, second);
}

void ERRORMESSAGE(Msg id, bool warning, std::string_view first, std::string_view second, std::string_view caption) {
    ERRORMESSAGESTRING(NEWRCSTRING(id, first, second), warning, caption);
}

void ERRORMESSAGESTRING(std::string_view text, bool warning, std::string_view caption) {
    // Done before the window test, so that both ways of showing the message get a caption.
    if (caption.empty()) caption = _SZAPPNAME;
    // Without a main window the text goes to `DllErrorMessageString`, and `warning` has no effect.
    if (!_HMAINWND) return DllErrorMessageString(text, caption);

    const uint16_t icon = warning ? messageBox::iconExclamation : messageBox::iconInformation;
    runErrorMessageDlg(_HMAINWND, caption, text, icon, generalHelp, _HELPFILENAME);
}

bool userConfirms(Msg id, std::string_view first) {
    return askQuestion(_HMAINWND, false, _SZAPPNAME, NEWRCSTRING(id, first), generalHelp, _HELPFILENAME) == Answer::yes;
}

// Differs from `userConfirms` only in handing `askQuestion` the answer no as well.
bool userConfirmsLoss(Msg id, std::string_view first) {
    return askQuestion(_HMAINWND, false, _SZAPPNAME, NEWRCSTRING(id, first), generalHelp, _HELPFILENAME, Answer::no) ==
           Answer::yes;
}

}  // namespace vireo
