#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/process.h"
#include "tests/support/scratch_folder.h"

namespace test {

/// A message as the server's own MIME parser saw it, in UTF-8.
struct ReceivedMail {
    /// A header, or one of: sender, recipients, user, encrypted, text (with '|' for a line end), file.
    /// Empty when there is none.
    std::string operator[](const std::string& key) const { return facts.contains(key) ? facts.at(key) : ""; }

    std::map<std::string, std::string> facts;
    std::string attachment;
};

/// A real mail server on loopback; smtp_server.py tells its modes, its passwords and its special addresses.
class SmtpServer {
public:
    explicit SmtpServer(const std::string& mode = "starttls");
    ~SmtpServer() { stop(); }

    void stop();

    std::string url(std::string_view host = "localhost") const;
    /// The file of the server's certificate, which is good for "localhost" and vouches for itself.
    std::string certificate() const { return folder.path("cert.pem"); }

    /// What has arrived since the last call.
    std::vector<ReceivedMail> takeMail();
    /// The user of each attempt to log in, one a line.
    std::string logins() const { return folder.read("logins"); }
    /// Waits for the server to see its last connection go. False when that does not happen.
    bool allConnectionsClosed() const;

private:
    const ScratchFolder folder;
    const std::string scheme;
    std::optional<platform::Process> process;
    int taken = 0;
};

/// A card for an address book.
std::string vCard(std::string_view firstName, std::string_view lastName, std::string_view address);
/// Writes a book into the settings folder.
void writeAddressBook(std::string_view name, std::string_view cards);

}  // namespace test
