#pragma once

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
    /// In a later start: sends the bytes, which may be empty. False when the first instance cannot be reached, or does
    /// not answer within a few seconds that it has them; it then takes nothing.
    bool handOver(std::string_view request);

    /// In the first instance: called from the event loop with each request.
    std::function<void(const std::string&)> onRequest;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace platform
