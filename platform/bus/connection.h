#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bus/message.h"

namespace platform::bus {

struct Method {
    std::string_view name;
    /// Types and names, as in "u conversation, s item". A call with other types never reaches the handler.
    std::string_view arguments;
    std::string_view results;
    std::function<Values(const Call&)> handler;
};

struct Interface {
    std::string_view name;
    std::vector<Method> methods;
};

/// A connection to the user's session bus, with one object on it. Without a bus it works all the same, but reaches
/// only itself. Handlers run from the event loop of the thread that made it.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Offers the interfaces at a path. Once only.
    void serve(std::string_view path, std::vector<Interface> interfaces);
    /// Answers to a well-known name from now on. While another program holds it, this one waits its turn.
    void claimName(const std::string& name);

    /// The unique name of whoever answers to a name now.
    std::optional<std::string> ownerOf(const std::string& name) const;
    /// Has the bus start the program that is registered for a name, and waits until it answers to it.
    bool startService(const std::string& name, int milliseconds) const;

    /// Calls a method and waits, delivering nothing meanwhile. Gives nothing after an error, after the time is up, or
    /// when the results have another signature. It never starts a program.
    std::optional<Values> call(const Target& target, std::string_view method, const Values& arguments,
                               std::string_view resultSignature, int milliseconds) const;
    /// The same without waiting for, or learning, the outcome.
    void send(const Target& target, std::string_view method, const Values& arguments = {}) const;

    /// Has `onPeerGone` called, from the event loop, when the peer with this unique name has left the bus.
    void watch(const std::string& peer);
    std::function<void(const std::string& peer)> onPeerGone;

private:
    class Native;
    std::unique_ptr<Native> native;
};

/// Waits for something to happen, at most for the given time, and delivers it. The user's keys and clicks stay queued.
void deliverCalls(int milliseconds);

}  // namespace platform::bus
