/*
 * Carries DDE conversations over the session bus, with one object that serves both the server's
 * and the client's interface. Incoming calls go through handlers to the callbacks, and what a
 * callback returns becomes the answer. Outgoing calls go to the unique name kept in a
 * Conversation, which connect finds from the service's bus name, so connect comes first. The calls
 * that need an outcome block until the answer or the time-out, while the others are sent and
 * forgotten.
 */
#include "platform/bus/dde.h"

namespace platform::dde {
namespace {

using bus::Call;
using bus::Values;

constexpr int transactionMilliseconds = 1000;
constexpr int startMilliseconds = 5000;
constexpr size_t longestBusName = 255;
// Never a conversation's number at first: the counter starts at 0 and is raised before use, so the
// first accepted conversation is 1.
constexpr uint32_t refused = 0;

// The length is measured after the mapping, as one character can become three. The prefix takes 14
// of the 255 characters that D-Bus allows, which leaves room for 241.
bool usable(std::string_view service) {
    return !service.empty() && busNameOf(service).size() <= longestBusName;
}

bus::Target serverAt(const std::string& peer) {
    return {peer, objectPath, serverInterface};
}

}  // namespace

// Letters stay, and the rest becomes an underscore with two hex digits, except digits after the
// first place. D-Bus lets no part of such a name begin with a digit, so "3D App" ends as
// "_33d_20app". The underscore is escaped too, which keeps different services from meeting in one
// name.
std::string busNameOf(std::string_view service) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string name = "org.vireo.Dde.";
    for (const char c : toLower(service)) {
        if ((c >= 'a' && c <= 'z') || (isDigit(c) && name.back() != '.')) {
            name += c;
        } else {
            // A char can be negative, which would index before the digits. As an unsigned byte,
            // 0xE4 gives "_e4".
            const auto byte = static_cast<uint8_t>(c);
            name += {'_', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return name;
}

// The handlers capture this object and use its callbacks, so the callbacks are declared before the
// connection: they are there before it serves and outlive it.
Instance::Instance(Callbacks given) : callbacks(std::move(given)) {
    connection.serve(objectPath, {serverMethods(), clientMethods()});
}

bus::Interface Instance::serverMethods() {
    const auto connect = [this](const Call& call) -> Values {
        // Only an accepted conversation uses up a number.
        return {callbacks.connect(call[0].text(), call[1].text()) ? ++lastConversation : refused};
    };
    const auto execute = [this](const Call& call) -> Values {
        // An empty callback ends the expression at false, so the client gets a refusal rather than
        // no answer.
        return {callbacks.execute && callbacks.execute(call[1].text())};
    };
    const auto poke = [this](const Call& call) -> Values {
        return {callbacks.poke && callbacks.poke(call[1].text(), call[2].text())};
    };
    const auto request = [this](const Call& call) -> Values {
        const std::optional<std::string> data = callbacks.request ? callbacks.request(call[1].text()) : std::nullopt;
        // The signature is fixed, so a text goes along even without data. The flag is what tells
        // missing data from data that is empty.
        return {data.has_value(), data.value_or("")};
    };
    const auto advise = [this](bool start) {
        return [this, start](const Call& call) -> Values {
            // The sender's unique name and its number together identify the client, in the form
            // that postAdvise takes to reach it later.
            return {callbacks.advise && callbacks.advise({call.sender, call[0].number()}, call[1].text(), start)};
        };
    };
    return {serverInterface,
            {
                {"Connect", "s service, s topic", "u conversation", connect},
                {"Execute", "u conversation, s command", "b acknowledged", execute},
                {"Poke", "u conversation, s item, s data", "b acknowledged", poke},
                {"Request", "u conversation, s item", "b available, s data", request},
                {"AdviseStart", "u conversation, s item", "b acknowledged", advise(true)},
                {"AdviseStop", "u conversation, s item", "b acknowledged", advise(false)},
                {"Disconnect", "u conversation", "", [](const Call&) { return Values(); }},
            }};
}

bus::Interface Instance::clientMethods() {
    const auto adviseData = [this](const Call& call) {
        // Without the flag the text is only a filler and is not passed on.
        const auto data = call[2].flag() ? std::optional(call[3].text()) : std::nullopt;
        if (callbacks.adviseData) callbacks.adviseData({call.sender, call[0].number()}, call[1].text(), data);
        return Values();
    };
    return {clientInterface, {{"AdviseData", "u conversation, s item, b withData, s data", "", adviseData}}};
}

void Instance::registerService(std::string_view service) {
    connection.claimName(busNameOf(service));
}

// Here the conversation's peer is the client, as the advise callback received it, so the call goes
// to the client's interface.
void Instance::postAdvise(const Conversation& client, std::string_view item,
                          std::optional<std::string_view> data) const {
    connection.send({client.peer, objectPath, clientInterface}, "AdviseData",
                    {client.number, item, data.has_value(), data.value_or("")});
}

std::optional<Conversation> Instance::connect(std::string_view service, std::string_view topic) {
    // The likely failure is noted before anything is tried, so both early returns leave the right
    // reason. An empty service gives invalidParameter, and a service that nobody answers to gives
    // noConversation.
    error = usable(service) ? Error::noConversation : Error::invalidParameter;
    const std::optional<std::string> peer = usable(service) ? connection.ownerOf(busNameOf(service)) : std::nullopt;
    if (!peer) return std::nullopt;
    // The call goes to the owner just found, not to the service's name, so the number comes from
    // the same connection that is stored with it.
    const auto answer = connection.call(serverAt(*peer), "Connect", {service, topic}, "u", transactionMilliseconds);
    if (!answer || answer->front().number() == refused) return std::nullopt;
    error = Error::none;
    return Conversation{*peer, answer->front().number()};
}

bool Instance::startServer(std::string_view service) const {
    return usable(service) && connection.startService(busNameOf(service), startMilliseconds);
}

// A unique name is not given out again while the bus runs, so an owner means the same connection.
// It says nothing of whether the server still keeps the conversation.
bool Instance::isOpen(const Conversation& conversation) const {
    return connection.ownerOf(conversation.peer).has_value();
}

void Instance::disconnect(const Conversation& conversation) const {
    connection.send(serverAt(conversation.peer), "Disconnect", {conversation.number});
}

void Instance::execute(const Conversation& conversation, std::string_view command) const {
    connection.send(serverAt(conversation.peer), "Execute", {conversation.number, command});
}

bool Instance::acknowledged(const Conversation& conversation, std::string_view method, const Values& arguments) const {
    const auto answer = connection.call(serverAt(conversation.peer), method, arguments, "b", transactionMilliseconds);
    // False stands for a refusal, an error and a time-out alike. The signature has been checked,
    // so an answer has its one flag.
    return answer && answer->front().flag();
}

bool Instance::poke(const Conversation& conversation, std::string_view item, std::string_view data) const {
    return acknowledged(conversation, "Poke", {conversation.number, item, data});
}

bool Instance::advise(const Conversation& conversation, std::string_view item, bool start) const {
    return acknowledged(conversation, start ? "AdviseStart" : "AdviseStop", {conversation.number, item});
}

std::optional<std::string> Instance::request(const Conversation& conversation, std::string_view item) const {
    const auto answer = connection.call(serverAt(conversation.peer), "Request", {conversation.number, item}, "bs",
                                        transactionMilliseconds);
    // Empty data that is available comes back as an empty text, not as nothing.
    return answer && answer->front().flag() ? std::optional(answer->back().text()) : std::nullopt;
}

}  // namespace platform::dde
