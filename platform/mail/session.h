#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/mail/address_book.h"
#include "platform/mail/message.h"
#include "platform/mail/status.h"
#include "platform/system/path.h"

namespace platform::mail {

/// Texts are in the code page.
struct Login {
    /// "smtp://host:port" or "smtps://host:port".
    std::string path;
    /// An address, or a name of the address books. The server is given the address.
    std::string name;
    /// Nothing while the user has not been asked.
    std::optional<std::string> password;
};

struct SessionOptions {
    /// The authorities that may vouch for the server, in place of the system's.
    Path authorities;
    /// How long the server may stay silent.
    int timeoutSeconds = 30;
};

/// A connection to a mail server, which is closed with the object. The library must have been started.
///
/// The connection is encrypted whenever the server can do that, and its certificate must then be good. A password
/// leaves this machine only encrypted.
class Session {
public:
    Session();
    ~Session();

    /// Connects and logs in. A server that checks passwords must be given one, and one that does not must not.
    Status open(const Login& login, const SessionOptions& options = {});
    /// Succeeds when the server has taken the message for all of its recipients. The session must be open.
    Status send(const Message& message);

    Directory directory;

private:
    class Connection;

    std::unique_ptr<Connection> connection;
    Mailbox user;
};

}  // namespace platform::mail
