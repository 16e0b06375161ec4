#include "filler/connect/dde/dde_service.h"

#include <memory>
#include <vector>

#include "filler/connect/dde/dde_link.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/scripting.h"

namespace vireo {
namespace {

namespace dde = platform::dde;
using platform::equalsIgnoringCase;

constexpr std::string_view _HSZSERVICE = "Tallyworks";
constexpr size_t longestRequest = 1023;
constexpr size_t longestName = 255;
/// Far more than a script's string holds, and far less than would make the bus drop the connection.
constexpr size_t longestData = 16 << 20;

std::unique_ptr<dde::Instance> _IDINST;
/// Empty while there is no instance.
std::vector<Owned<OPENDDEMLCONNECTION>> _DDEMLSERVERS;

bool acceptConnection(const std::string& service, const std::string& /*topic*/) {
    if (equalsIgnoringCase(service, _HSZSERVICE)) return true;
    ERRORMESSAGE(Msg::ddeWrongService);
    return false;
}

void takeAdvice(const dde::Conversation& server, const std::string& item, std::optional<std::string> data) {
    for (const auto& conversation : _DDEMLSERVERS) {
        if (conversation->handle != server) continue;
        if (!data) data = _IDINST->request(server, item);
        if (!data) return;
        return SETDDELINKDATA(
            {conversation->service, conversation->topic.substr(0, longestName), item.substr(0, longestName)}, *data);
    }
}

dde::Callbacks DDECALLBACK() {
    return {.connect = acceptConnection, .execute = [](const std::string&) { return true; }, .adviseData = takeAdvice};
}

Msg messageOf(dde::Error error) {
    switch (error) {
    case dde::Error::notInitialized: return Msg::ddeNotInitialized;
    case dde::Error::invalidParameter: return Msg::ddeInvalidParameter;
    case dde::Error::noConversation: return Msg::ddeNoConversation;
    case dde::Error::none: break;
    }
    return Msg::ddeNoError;
}

std::optional<dde::Conversation> open(std::string_view service, std::string_view topic, bool start) {
    std::optional<dde::Conversation> handle;
    if (_IDINST) {
        handle = _IDINST->connect(service, topic);
        if (!handle && start && _IDINST->startServer(service)) handle = _IDINST->connect(service, topic);
    }
    if (!handle) {
        ERRORMESSAGE(messageOf(_IDINST ? _IDINST->lastError() : dde::Error::notInitialized));
        ERRORMESSAGE(Msg::ddeConnectFailed);
    }
    return handle;
}

bool canSend(std::string_view data) {
    if (data.size() > longestData) ERRORMESSAGE(Msg::ddeNoDataHandle);
    return data.size() <= longestData;
}

}  // namespace

OPENDDEMLCONNECTION::~OPENDDEMLCONNECTION() {
    withdrawFromScripts(*this);
    _IDINST->disconnect(handle);
}

bool startDde() {
    _IDINST = std::make_unique<dde::Instance>(DDECALLBACK());
    _IDINST->registerService(_HSZSERVICE);
    return true;
}

void DESTROYDDEMLCONNECTION() {
    _DDEMLSERVERS.clear();
    _IDINST.reset();
}

OPENDDEMLCONNECTION* findConversation(std::string_view service, std::string_view topic) {
    for (const auto& each : _DDEMLSERVERS) {
        if (equalsIgnoringCase(each->service, service) && equalsIgnoringCase(each->topic, topic)) return each.get();
    }
    return nullptr;
}

OPENDDEMLCONNECTION* CONNECTTODDEMLSERVER(std::string_view service, std::string_view topic, bool start) {
    OPENDDEMLCONNECTION* conversation = findConversation(service, topic);
    if (conversation && _IDINST->isOpen(conversation->handle)) return conversation;

    const std::optional<dde::Conversation> handle = open(service, topic, start);
    if (!handle) return nullptr;
    // One whose server has ended goes on with the new server, since scripts may still hold it.
    if (!conversation) conversation = _DDEMLSERVERS.emplace_back(makeOwned<OPENDDEMLCONNECTION>(service, topic)).get();
    conversation->handle = *handle;
    return conversation;
}

void DISCONNECTFROMDDEMLSERVER(const OPENDDEMLCONNECTION& conversation) {
    std::erase_if(_DDEMLSERVERS, [ended = &conversation](const auto& each) { return each.get() == ended; });
}

void EXECUTEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view command) {
    if (canSend(command)) _IDINST->execute(conversation.handle, command);
}

void SENDDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item, std::string_view data) {
    if (canSend(data)) _IDINST->poke(conversation.handle, item, data);
}

std::optional<std::string> GETDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item) {
    const std::optional<std::string> data = _IDINST->request(conversation.handle, item);
    if (data) return data->substr(0, longestRequest);
    ERRORMESSAGE(Msg::ddeNoData);
    return std::nullopt;
}

void ADVISEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item) {
    _IDINST->advise(conversation.handle, item, true);
}

void UNADVISEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item) {
    _IDINST->advise(conversation.handle, item, false);
}

}  // namespace vireo
