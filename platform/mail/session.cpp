/*
 * Carries out SMTP sessions through libcurl. Session::open resolves the user, builds a Connection,
 * runs one exchange that ends after the login, and keeps the Connection only if the server's
 * handling of passwords fits what was given. Session::send composes a message and passes it to
 * that same Connection. While an exchange runs, libcurl calls back into onReply and onRead, which
 * keep the login flags, the first refusal and the rest of the text to send; exchange() makes the
 * Status from these and from libcurl's result.
 */
#include "platform/mail/session.h"

#include "platform/mail/curl.h"
#include "platform/mail/post_office.h"
#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace platform::mail {
namespace {

std::string explanationOf(CURLcode result) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return "The mail server cannot be reached.";
    case CURLE_OPERATION_TIMEDOUT: return "The mail server did not answer in time.";
    case CURLE_PEER_FAILED_VERIFICATION: return "The mail server's certificate cannot be trusted.";
    case CURLE_USE_SSL_FAILED: return "The mail server offers no encryption, so the password was not sent.";
    default: return "The connection to the mail server failed.";
    }
}

/// Only libcurl's own words tell which command a refusal answers.
Status::Code codeOfRefusal(std::string_view reply, std::string_view curlError) {
    // 552 is tested before the command, because a server may object to the size as early as the
    // MAIL command, and that would otherwise pass for a refused sender.
    if (reply.starts_with("552")) return Status::Code::tooLarge;
    if (curlError.starts_with("MAIL failed")) return Status::Code::senderRefused;
    return curlError.starts_with("RCPT failed") ? Status::Code::recipientRefused : Status::Code::failure;
}

}  // namespace

/// One handle of libcurl, which keeps the connection between exchanges.
class Session::Connection {
public:
    Connection(const PostOffice& office, const SessionOptions& options) {
        // setOption takes variable arguments, so nothing converts a number to the type libcurl
        // reads. Numeric options must be passed as long, here and below.
        const long timeout = options.timeoutSeconds;
        set(CURLOPT_URL, office.url.c_str());
        // A proxy from the environment would carry even what is meant for this machine away from it.
        set(CURLOPT_PROXY, "");
        set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
        // Both sources are replaced. With the folder left at its default, the system's authorities
        // would still be accepted beside the given file.
        if (!options.authorities.empty()) {
            set(CURLOPT_CAINFO, options.authorities.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        set(CURLOPT_CONNECTTIMEOUT, timeout);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        set(CURLOPT_LOW_SPEED_TIME, timeout);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_ERRORBUFFER, error);
        set(CURLOPT_HEADERFUNCTION, onReply);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_READFUNCTION, onRead);
        set(CURLOPT_READDATA, this);
    }
    ~Connection() { curl().cleanup(handle); }
    // libcurl holds the address of this object and of its error buffer, so the object must stay
    // where it was built.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void useLogin(const std::string& user, const std::string& password, bool mustEncrypt) {
        // Replaces the attempt at encryption by a demand for it: the exchange then fails before
        // the login if the server cannot encrypt. It must be set before connect(). The two strings
        // below may be temporaries, since libcurl copies them.
        if (mustEncrypt) set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        set(CURLOPT_USERNAME, user.c_str());
        set(CURLOPT_PASSWORD, toUtf8(password).c_str());
    }

    /// Goes through the greeting, the encryption and the login, and does nothing more.
    Status connect() {
        set(CURLOPT_CUSTOMREQUEST, "NOOP");
        set(CURLOPT_NOBODY, 1L);
        return exchange();
    }

    // Undoes the settings of connect() and sends one message over the connection kept by the
    // handle. The text is not copied, so mime must last until the exchange is over.
    Status deliver(const Mailbox& sender, const std::vector<Mailbox>& recipients, std::string_view mime) {
        curl_slist* envelope = nullptr;
        for (const Mailbox& recipient : recipients) envelope = curl().appendToList(envelope, recipient.address.c_str());
        unsent = mime;
        set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
        set(CURLOPT_NOBODY, 0L);
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));
        set(CURLOPT_MAIL_FROM, sender.address.c_str());
        set(CURLOPT_MAIL_RCPT, envelope);
        // libcurl keeps just a pointer to the list of recipients, so the list may be freed only
        // after the exchange.
        Status status = exchange();
        curl().freeList(envelope);
        return status;
    }

    // libcurl passes over the login in silence when the server offers none, so these are taken from its replies.
    bool loginOffered = false;
    bool loggedIn = false;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The first option refused is remembered and the later ones are skipped, so exchange()
        // reports the original cause.
        if (setUpResult == CURLE_OK) setUpResult = curl().setOption(handle, option, value);
    }

    Status exchange() {
        refusal.clear();
        // libcurl's result decides, not the refusal: a negative reply can be followed by success,
        // as when libcurl falls back from EHLO to HELO.
        const CURLcode result = setUpResult == CURLE_OK ? curl().perform(handle) : setUpResult;
        if (result == CURLE_OK) return {};
        // Other replies to a login, such as a temporary 454, do not prove the password wrong and
        // are reported as refusals below.
        if (result == CURLE_LOGIN_DENIED && refusal.starts_with("535")) {
            return {Status::Code::wrongPassword, "The mail server did not accept the password.", refusal};
        }
        if (!refusal.empty()) return {codeOfRefusal(refusal, error), "The mail server refused.", refusal};
        return Status::failure(explanationOf(result), fromUtf8(error[0] ? error : curl().errorText(result)));
    }

    // Receives the server's replies line by line. The offer of a login may stand in any line of
    // the greeting's answer, "250-AUTH PLAIN" or, as the last one, "250 AUTH PLAIN"; the first
    // eight characters tell. 235 is the reply to a login that succeeded.
    static size_t onReply(char* data, size_t, size_t length, void* connection) {
        auto& self = *static_cast<Connection*>(connection);
        const std::string reply = fromUtf8(trimmed({data, length}));
        const std::string start = toUpper(reply.substr(0, sizeof "250-AUTH" - 1));
        if (start == "250-AUTH" || start == "250 AUTH") self.loginOffered = true;
        if (reply.starts_with("235")) self.loggedIn = true;
        if (self.refusal.empty() && (reply.starts_with('4') || reply.starts_with('5'))) self.refusal = reply;
        // Any other number would make libcurl break off the transfer.
        return length;
    }

    // Hands out the next piece of the message, at most what the buffer holds. Once nothing is left
    // it returns 0, which libcurl takes as the end.
    static size_t onRead(char* buffer, size_t size, size_t count, void* connection) {
        std::string_view& unsent = static_cast<Connection*>(connection)->unsent;
        const size_t length = unsent.copy(buffer, size * count);
        unsent.remove_prefix(length);
        return length;
    }

    // Must be declared before setUpResult, which is initialised from it.
    CURL* handle = curl().init();
    /// Nothing is sent once an option has been refused, for it may be the one that asks for encryption.
    CURLcode setUpResult = handle ? CURLE_OK : CURLE_FAILED_INIT;
    char error[CURL_ERROR_SIZE] = "";
    /// The server's first negative reply in the current exchange.
    std::string refusal;
    // What onRead has still to hand out; a view into the text given to deliver().
    std::string_view unsent;
};

// Defined here, where Connection is a complete type, as unique_ptr needs it to destroy one.
Session::Session() = default;
Session::~Session() = default;

Status Session::open(const Login& login, const SessionOptions& options) {
    // The old connection goes first, so after a failed open() there is none, and send() must not
    // be called.
    connection.reset();
    const std::optional<PostOffice> office = PostOffice::parse(login.path);
    if (!office) {
        return Status::failure("The P.O. Path must be the address of a mail server.",
                               "For example: smtps://mail.example.org or smtp://mail.example.org:587");
    }
    if (Status known = directory.resolve(login.name, user); !known.ok()) return known;

    // Kept apart from the member until all checks have passed; every early return below closes it.
    auto fresh = std::make_unique<Connection>(*office, options);
    const bool hasPassword = login.password && !login.password->empty();
    if (hasPassword) fresh->useLogin(user.address, *login.password, !office->isLoopback);
    if (Status connected = fresh->connect(); !connected.ok()) return connected;

    // Without this check a password that was never tested would seem to have been accepted.
    if (hasPassword && !fresh->loggedIn) {
        return Status::failure("The mail server does not check passwords.", "Leave the password empty to use it.");
    }
    // An empty password counts as a wrong answer, while a missing one means that the user has yet
    // to be asked.
    if (!hasPassword && fresh->loginOffered) {
        return {login.password ? Status::Code::wrongPassword : Status::Code::passwordNeeded,
                "The mail server asks for a password.", ""};
    }
    connection = std::move(fresh);
    return {};
}

Status Session::send(const Message& message) {
    // The composed text is a temporary that lives until deliver() has returned, which is as long
    // as onRead needs it.
    return connection->deliver(user, message.recipients, composeMime(message, user));
}

}  // namespace platform::mail
