/*
 * Turns the path of a mail server into a checked URL and notes whether the server is this very
 * machine. parse lowers the case, takes off the scheme, one closing slash and the port, and holds
 * what is left against a short list of characters. "@" and "/" are not among them, which keeps out
 * user names, passwords and further path parts.
 */
#include "platform/mail/post_office.h"

#include <arpa/inet.h>

#include "platform/mail/mailbox.h"
#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace platform::mail {
namespace {

bool onlyOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// Brackets enclose an IPv6 address, the one kind of host that may hold colons. "[]" fails, as
// onlyOf refuses empty text.
bool isHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']'))
        return onlyOf(host.substr(1, host.size() - 2), "0123456789abcdef:.");
    return onlyOf(host, "0123456789abcdefghijklmnopqrstuvwxyz.-_");
}

/// Other names are not looked up: a name server could answer differently a moment later.
bool isLoopbackHost(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<PostOffice> PostOffice::parse(std::string_view path) {
    std::string url = toLower(trimmed(path));
    if (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("smtp://") && !url.starts_with("smtps://")) return std::nullopt;

    std::string host = url.substr(url.find("//") + 2);
    // In "[::1]" the last colon belongs to the address, so a host that ends in "]" has no port.
    // "[::1]:25" is cut at the last colon into "[::1]" and "25". A colon with nothing after it is
    // refused.
    if (const size_t colon = host.rfind(':'); colon != std::string::npos && !host.ends_with(']')) {
        if (!onlyOf(host.substr(colon + 1), "0123456789")) return std::nullopt;
        host.resize(colon);
    }
    if (!isHost(host)) return std::nullopt;
    return PostOffice{url, isLoopbackHost(host)};
}

}  // namespace platform::mail
