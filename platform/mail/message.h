#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/mailbox.h"
#include "platform/system/path.h"

namespace platform::mail {

constexpr size_t maxSubjectLength = 255;
constexpr size_t maxTextLength = 32767;

enum class Priority { low, normal, urgent };

/// A text with one attached file. Texts are in the code page.
struct Message {
    std::vector<Mailbox> recipients;
    std::string subject;
    std::string text;
    bool returnReceipt = false;
    Priority priority = Priority::normal;
    Path attachmentName;
    std::string attachment;
};

bool hasLineBreak(std::string_view text);

/// The message in MIME, as it is handed to a server: plain ASCII in short lines, whatever it holds.
std::string composeMime(const Message& message, const Mailbox& sender);

}  // namespace platform::mail
