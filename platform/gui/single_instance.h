#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Lets later starts of a program, by the same user, hand their work to the first. Needs startApplication.
class SingleInstance {
public:
    /// Becomes the first instance of `name` unless one is running. One that crashed does not count.
    explicit SingleInstance(std::string_view name);
    ~SingleInstance();

    bool isFirst() const;
    /// A first instance that runs stands still while it waits for a database server outside a script, 15 seconds unless
    /// its settings allow more, and takes the request once it is back.
    static constexpr std::chrono::milliseconds answerPatience{60'000};

    /// In a later start: sends the bytes, which may be empty. False when the first instance cannot be reached, or does
    /// not answer within `answerWithin` that it has them; it then takes nothing.
    bool handOver(std::string_view request, std::chrono::milliseconds answerWithin = answerPatience);

    /// In the first instance: called from the event loop with each request.
    std::function<void(const std::string&)> onRequest;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace platform
