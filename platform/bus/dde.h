#pragma once

// Dynamic data exchange over the bus, text only. docs/integration.md describes the calls.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bus/connection.h"

namespace platform::dde {

constexpr std::string_view objectPath = "/org/vireo/Dde";
constexpr std::string_view serverInterface = "org.vireo.Dde.Server";
constexpr std::string_view clientInterface = "org.vireo.Dde.Client";

/// The bus name of a service, which is the same in any case of letters.
std::string busNameOf(std::string_view service);

/// Why a conversation could not be opened.
enum class Error : uint16_t {
    none = 0,
    notInitialized = 0x4003,
    invalidParameter = 0x4006,
    noConversation = 0x400A,
};

struct Conversation {
    /// The unique name of the server's connection, and the number that it gave the conversation.
    std::string peer;
    uint32_t number = 0;

    bool operator==(const Conversation&) const = default;
};

/// What a program does for its peers. All but `connect` may be empty, and then refuse.
struct Callbacks {
    std::function<bool(const std::string& service, const std::string& topic)> connect;
    std::function<bool(const std::string& command)> execute;
    std::function<bool(const std::string& item, const std::string& data)> poke;
    std::function<std::optional<std::string>(const std::string& item)> request;
    /// A client wants to hear of an item's changes, or no longer.
    std::function<bool(const Conversation& client, const std::string& item, bool start)> advise;
    /// A server tells of a change. Without data it leaves it to the client to ask.
    std::function<void(const Conversation& server, const std::string& item, std::optional<std::string> data)>
        adviseData;
};

/// A program's part in DDE, as server and as client. A transaction waits a second for its answer.
class Instance {
public:
    explicit Instance(Callbacks callbacks);

    void registerService(std::string_view service);
    /// Tells a client of a change in an item.
    void postAdvise(const Conversation& client, std::string_view item, std::optional<std::string_view> data) const;

    /// Without a conversation, `lastError` tells why.
    std::optional<Conversation> connect(std::string_view service, std::string_view topic);
    Error lastError() const { return error; }
    /// Has the bus start the program that is registered for the service. The name is never taken for a command.
    bool startServer(std::string_view service) const;
    /// Whether the other end is still on the bus.
    bool isOpen(const Conversation& conversation) const;
    void disconnect(const Conversation& conversation) const;

    /// Does not wait.
    void execute(const Conversation& conversation, std::string_view command) const;
    bool poke(const Conversation& conversation, std::string_view item, std::string_view data) const;
    std::optional<std::string> request(const Conversation& conversation, std::string_view item) const;
    bool advise(const Conversation& conversation, std::string_view item, bool start) const;

private:
    bus::Interface serverMethods();
    bus::Interface clientMethods();
    bool acknowledged(const Conversation& conversation, std::string_view method, const bus::Values& arguments) const;

    Callbacks callbacks;
    bus::Connection connection;
    uint32_t lastConversation = 0;
    Error error = Error::none;
};

}  // namespace platform::dde
