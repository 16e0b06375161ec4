#pragma once

#include <string>

namespace platform::mail {

/// How an operation of the mail system ended.
struct Status {
    enum class Code {
        ok = 0,
        failure = 1,
        loginNeeded = 3,
        wrongPassword = 11,
        passwordNeeded = 23,
        // What the server has against a message.
        senderRefused,
        recipientRefused,
        tooLarge,
    };

    static Status failure(std::string text, std::string detail = {}) {
        return {Code::failure, std::move(text), std::move(detail)};
    }

    bool ok() const { return code == Code::ok; }

    Code code = Code::ok;
    /// For the user, in the code page: a sentence, and what the server or the network had to say.
    std::string text;
    std::string detail;
};

}  // namespace platform::mail
