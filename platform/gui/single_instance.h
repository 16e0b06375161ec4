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
    /// How long the first instance may take to answer before the user is shown that the later start waits: a running
    /// one answers within a millisecond, or once it has opened the form of a start just before, and a window for so
    /// short a wait would only flicker.
    static constexpr std::chrono::milliseconds noticeableWait{200};

    /// What the user sees of a wait for the answer.
    struct Waiting {
        /// Called once, when the answer has not come within `noticeableWait`. The events are delivered from then on,
        /// until the wait ends.
        std::function<void()> begins;
        /// Asked after each event: whether the user has given up waiting.
        std::function<bool()> stopped;
    };
    enum class HandedOver { yes, unanswered, stopped };
    /// In a later start: sends the bytes, which may be empty. `unanswered` when the first instance cannot be reached,
    /// or does not answer within `answerWithin` that it has them; it then takes nothing, and nor when the user has
    /// stopped waiting. Without `waiting.begins` no event is delivered, and the call may be made on any thread.
    HandedOver handOver(std::string_view request, const Waiting& waiting = {},
                        std::chrono::milliseconds answerWithin = answerPatience);

    /// In the first instance: called from the event loop with each request.
    std::function<void(const std::string&)> onRequest;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace platform
