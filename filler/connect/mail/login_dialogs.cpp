/*
 * Asks the user for mail login details in one of two dialogs, and writes to the caller's Login
 * only after the dialog was accepted. One asks for path, name and password; the other shows the
 * account that is already known and asks for the password alone. Neither finds out whether the
 * login works: that shows when a session is opened with it.
 */
#include "filler/connect/mail/login_dialogs.h"

#include "fcore/object/settings/help.h"
#include "filler/shell/frame/dialogs.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform::layout;

namespace id {
constexpr int path = 102;
constexpr int name = 104;
constexpr int password = 106;
}  // namespace id

constexpr int maxPathLength = 255;
constexpr int maxNameLength = 1023;
constexpr int maxPasswordLength = 255;
constexpr HelpId loginHelp = 0x30ED0;

}  // namespace

bool PROMPTLOGIN(platform::mail::Login& login) {
    platform::Dialog dialog("VIMGetLoginDlg", "Mail Login",
                            column({fields({{"&P.O. Path:", edit(id::path).width(34).limit(maxPathLength)},
                                            {"", label("Your mail server, such as smtps://mail.example.org")},
                                            {"&Log-in Name:", edit(id::name).limit(maxNameLength)},
                                            {"Pass&word:", password(id::password).limit(maxPasswordLength)}}),
                                    okCancel()}));
    dialog[id::path].setText(login.path);
    dialog[id::name].setText(login.name);
    // The focus goes to the first field that still needs typing. With path and name known that is
    // the password, which is not filled in even if the Login holds one.
    dialog[login.path.empty() ? id::path : login.name.empty() ? id::name : id::password].setFocus();
    if (!RUNDIALOGBOX(dialog, loginHelp)) return false;
    login = {dialog[id::path].text(), dialog[id::name].text(), dialog[id::password].text()};
    return true;
}

bool PROMPTPASSWORD(platform::mail::Login& login) {
    constexpr int account = 100;
    platform::Dialog dialog(
        "VIMGetPasswordDlg", "Get Password",
        column({label(account, login.name + " on " + login.path),
                fields({{"&Password:", password(id::password).width(24).limit(maxPasswordLength)}}), okCancel()}));
    if (!RUNDIALOGBOX(dialog, loginHelp)) return false;
    login.password = dialog[id::password].text();
    return true;
}

}  // namespace vireo
