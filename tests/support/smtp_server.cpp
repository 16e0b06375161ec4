/*
 * Runs a Python mail server as a child process and talks to it through files in a scratch folder.
 * The certificate is made there first, then the server starts and tells its port in a file, from
 * which the URL is built. Mail, logins and the count of open connections are read from files too.
 */
#include "tests/support/smtp_server.h"

#include <sstream>
#include <stdexcept>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/programs.h"

namespace test {
namespace {

/// The one that has the distribution's packages, whatever the search path says.
constexpr const char* python = "/usr/bin/python3";
constexpr const char* makeCertificate =
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -batch -subj /CN=localhost "
    "-addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem";

}  // namespace

SmtpServer::SmtpServer(const std::string& mode) : scheme(mode == "smtps" ? "smtps://" : "smtp://") {
    runIn(folder.path(), makeCertificate);
    process.emplace(std::vector<std::string>{python, sourcePath("tests/support/smtp_server.py"), folder.path(), mode});
    // Also ends when the program fails to start or quits early, so that a failure does not cost
    // the whole minute.
    eventually([&] { return !process->started() || process->poll() || !folder.read("port").empty(); });
    // The port file decides, which covers a failed start, an early end and a timeout alike.
    if (folder.read("port").empty()) throw std::runtime_error("The mail server did not start; see packages.txt");
}

void SmtpServer::stop() {
    if (process) process->kill();
    process.reset();
}

std::string SmtpServer::url(std::string_view host) const {
    return scheme + std::string(host) + ':' + folder.read("port");
}

std::vector<ReceivedMail> SmtpServer::takeMail() {
    std::vector<ReceivedMail> mail;
    while (true) {
        // Mails are numbered from 1 across calls: after two have been taken, the next file is
        // "3.mail". A missing or empty one ends the search.
        const std::string number = std::to_string(taken + 1);
        std::istringstream lines(folder.read(number + ".mail"));
        if (lines.str().empty()) return mail;
        ++taken;
        ReceivedMail& message = mail.emplace_back();
        message.attachment = folder.read(number + ".attachment");
        // The key ends at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
        for (std::string key, value; std::getline(lines, key, '=') && std::getline(lines, value);)
            message.facts[key] = value;
    }
}

bool SmtpServer::allConnectionsClosed() const {
    return eventually([&] { return folder.read("connections") == "0"; });
}

std::string vCard(std::string_view firstName, std::string_view lastName, std::string_view address) {
    std::ostringstream card;
    card << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" << lastName << ';' << firstName << ";;;\r\nEMAIL:" << address
         << "\r\nEND:VCARD\r\n";
    return card.str();
}

void writeAddressBook(std::string_view name, std::string_view cards) {
    const platform::Path folder = platform::settingsFolder() / "addressbooks";
    if (!platform::makeFolders(folder) || !platform::writeFile(folder / (std::string(name) + ".vcf"), cards)) {
        throw std::runtime_error("Cannot write an address book");
    }
}

}  // namespace test
