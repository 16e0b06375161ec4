#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::mail {

/// Where a mail server is.
struct PostOffice {
    /// Accepts "smtp://host" and "smtps://host", with or without a port, and nothing else. In particular there can be
    /// no password in it, since the path is stored.
    static std::optional<PostOffice> parse(std::string_view path);

    std::string url;
    /// What is sent to it does not leave this machine.
    bool isLoopback = false;
};

}  // namespace platform::mail
