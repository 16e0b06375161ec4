#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::mail {

/// A sender or a recipient.
struct Mailbox {
    /// In the code page; may be empty.
    std::string name;
    /// "x@y", as plainAddress gives it.
    std::string address;
};

/// Whether an entry is meant as an address, "x@y" or "x at y" in any case, and not as a name.
bool VIMADDRESSP(std::string_view entry);

/// Such an entry as "x@y". Nothing when it holds anything that an address cannot.
std::optional<std::string> plainAddress(std::string_view entry);

}  // namespace platform::mail
