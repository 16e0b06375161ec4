#pragma once

// A thread of the program's own (threads.h): a driver that waits for a server which does not answer would otherwise
// keep the program waiting for ever. The thread never touches the program's data, only what a `Watch` hands it.

#include <chrono>
#include <functional>

namespace vireo::odbc {

/// Watches a call into a driver while it lives. When the call has not returned within the limit, the `end` runs on the
/// watchdog's thread, and should make the driver give up, as shutting its sockets does. The call's handles stay valid
/// while `end` runs, since the Watch waits for it to finish; the watchdog holds no lock meanwhile, so `expired`
/// answers. One call is watched at a time: a Watch made while another lives watches nothing, and so does one made while
/// the system gives the watchdog no thread.
class Watch {
public:
    Watch(std::chrono::milliseconds limit, std::function<void()> end);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// Whether the limit has been reached.
    bool expired() const;

private:
    bool watching = false;
};

}  // namespace vireo::odbc
