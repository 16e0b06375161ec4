#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fcore/object/settings/messages.h"

namespace test {

/// Collects the error messages that would be shown while it lives.
class MessageLog {
public:
    MessageLog()
        : previous(
              vireo::setMessageHook([this](std::string_view text, std::string_view) { texts.emplace_back(text); })) {}
    ~MessageLog() { vireo::setMessageHook(std::move(previous)); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    /// The messages since the last call.
    std::vector<std::string> take() { return std::exchange(texts, {}); }

private:
    std::vector<std::string> texts;
    vireo::MessageHook previous;
};

}  // namespace test
