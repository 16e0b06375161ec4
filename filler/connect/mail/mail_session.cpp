/*
 * Opens mail sessions and keeps what is known of the login between them. OPENVIMSESSION tries the
 * remembered login first; after that logInWithUser builds one from the last failed attempt or the
 * settings, and asks for what is missing. Both go through tryLogin, which keeps failedLogin up to
 * date. A login that succeeds there puts path and name in the settings, but its password only in
 * rememberedLogin.
 */
#include "filler/connect/mail/mail_session.h"

#include <algorithm>

#include "filler/connect/mail/login_dialogs.h"
#include "filler/connect/mail/mail.h"
#include "filler/document/host/cursors.h"
#include "platform/mail/library.h"
#include "platform/system/settings.h"

namespace vireo {
namespace {

using platform::mail::Login;
using platform::mail::Session;
using platform::mail::Status;

namespace key {
constexpr std::string_view path = "Path";
constexpr std::string_view name = "Name";
constexpr std::string_view authorities = "CAFile";
constexpr std::string_view timeout = "Timeout";
}  // namespace key

/// The last login that succeeded. Its password is nowhere but here.
std::optional<Login> rememberedLogin;
/// The last attempt, without its password, if it failed. The user then gets to correct the server and the name.
std::optional<Login> failedLogin;

platform::Settings mailSettings() {
    return platform::Settings::system("Tesmail");
}

Login defaultLogin() {
    // A failed attempt goes before the settings, which hold the last login that worked. Neither
    // source has a password.
    return failedLogin.value_or(Login{mailSettings().text(key::path), storedLoginName(), std::nullopt});
}

Status tryLogin(Session& session, const Login& login) {
    platform::mail::SessionOptions options;
    options.authorities = platform::Path::fromStored(mailSettings().text(key::authorities));
    // The default of the options is the fallback, and a stored 0 or negative number becomes 1
    // second.
    options.timeoutSeconds = std::max(1, mailSettings().number(key::timeout, options.timeoutSeconds));

    const WaitCursor wait;
    Status status = session.open(login, options);
    // A missing password does not count as a failure: marking it as one would bring up the full
    // login dialog next time, where the password alone would do.
    if (status.ok()) {
        failedLogin.reset();
    } else if (status.code != Status::Code::passwordNeeded) {
        failedLogin = Login{login.path, login.name, std::nullopt};
    }
    return status;
}

void remember(const Login& login) {
    const platform::Settings settings = mailSettings();
    if (settings.text(key::path) != login.path) settings.set(key::path, login.path);
    if (settings.text(key::name) != login.name) settings.set(key::name, login.name);
    rememberedLogin = login;
}

/// Starts from the default login and asks for what it lacks. Nothing when the user cancels.
std::optional<Status> logInWithUser(Session& session) {
    Login login = defaultLogin();
    // With path and name stored, the login is tried without a password, and passwordNeeded leads
    // to PROMPTPASSWORD. If one is empty, or the last attempt failed, nothing is tried before
    // PROMPTLOGIN has asked for everything.
    const bool usable = !failedLogin && !login.path.empty() && !login.name.empty();
    Status status = usable ? tryLogin(session, login) : Status{Status::Code::loginNeeded, "", ""};
    if (status.code == Status::Code::passwordNeeded || status.code == Status::Code::loginNeeded) {
        if (!(usable ? PROMPTPASSWORD(login) : PROMPTLOGIN(login))) return std::nullopt;
        status = tryLogin(session, login);
    }
    if (status.ok()) remember(login);
    return status;
}

}  // namespace

bool CHECKMAILPOSSIBLE() {
    const std::optional<Status> status = platform::mail::start();
    if (!status) return false;
    if (!status->ok()) ERRORMESSAGESTRING("Unable to Initialize VIM!", true, LOADRCSTRING(Msg::mailError));
    return !CHECKVIMERROR(*status, LOADRCSTRING(Msg::mailInitializingError));
}

void TERMINATEVIM() {
    rememberedLogin.reset();
    failedLogin.reset();
    platform::mail::stop();
}

std::unique_ptr<Session> OPENVIMSESSION() {
    if (!CHECKMAILPOSSIBLE()) return nullptr;
    auto session = std::make_unique<Session>();
    if (rememberedLogin) {
        // Has to be read before tryLogin, which sets failedLogin itself. A first plain failure
        // thus ends with a message, while a second in a row goes on to the login dialog.
        const bool failedBefore = failedLogin.has_value();
        const Status status = tryLogin(*session, *rememberedLogin);
        if (status.ok()) return session;
        // A server that is away for a moment is no reason to ask for the login again.
        if (status.code == Status::Code::failure && !failedBefore) {
            CHECKVIMERROR(status, LOADRCSTRING(Msg::mailConnectError));
            return nullptr;
        }
    }
    // Only a wrong password leads to another round, and since tryLogin has then set failedLogin,
    // that round shows the full dialog. Cancelling ends the loop without a message.
    while (const std::optional<Status> status = logInWithUser(*session)) {
        if (status->ok()) return session;
        if (status->code != Status::Code::wrongPassword) {
            CHECKVIMERROR(*status, LOADRCSTRING(Msg::mailConnectError));
            break;
        }
        ERRORMESSAGE(Msg::invalidMailPassword);
    }
    return nullptr;
}

bool LOGINMAIL() {
    rememberedLogin.reset();
    // The session is closed again at once; what remains is the login that logInWithUser has
    // remembered.
    return OPENVIMSESSION() != nullptr;
}

std::optional<std::string> GETCURRENTUSERNAME() {
    if (!rememberedLogin && !LOGINMAIL()) return std::nullopt;
    return rememberedLogin->name;
}

std::string storedLoginName() {
    return mailSettings().text(key::name);
}

bool CHECKVIMERROR(const Status& status, std::string_view caption) {
    if (status.ok()) return false;
    ERRORMESSAGESTRING(status.detail.empty() ? status.text : status.text + '\n' + status.detail, true, caption);
    return true;
}

}  // namespace vireo
