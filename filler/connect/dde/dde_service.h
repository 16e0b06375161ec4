#pragma once

// The filler's own DDE service, and its conversations with other programs.

#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "filler/document/form/type_ids.h"
#include "platform/bus/dde.h"

namespace vireo {

/// A conversation, shared by all scripts and links that name its service and topic. The cache owns it.
class OPENDDEMLCONNECTION : public Object {
public:
    VIREO_OBJECT(type::openDdeConnection);

    OPENDDEMLCONNECTION(std::string_view service, std::string_view topic) : service(service), topic(topic) {}
    ~OPENDDEMLCONNECTION() override;

    const std::string service;
    /// Empty when it was opened without one.
    const std::string topic;
    platform::dde::Conversation handle;
};

/// Starts DDE and offers the program's service. False when that fails.
bool startDde();
/// Ends every conversation, and DDE.
void DESTROYDDEMLCONNECTION();

/// The cached conversation, if there is one. Names are compared ignoring case.
OPENDDEMLCONNECTION* findConversation(std::string_view service, std::string_view topic);
/// The cached conversation or a new one; null, after messages, when none can be made. With `start`, a server that is
/// registered with the bus is started if need be.
OPENDDEMLCONNECTION* CONNECTTODDEMLSERVER(std::string_view service, std::string_view topic, bool start);
/// Ends and destroys a conversation.
void DISCONNECTFROMDDEMLSERVER(const OPENDDEMLCONNECTION& conversation);

void EXECUTEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view command);
void SENDDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item, std::string_view data);
/// At most 1023 bytes of an item; nothing, after a message, when the server gives no data.
std::optional<std::string> GETDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item);
/// Has the server send the item whenever it changes, or no longer.
void ADVISEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item);
void UNADVISEDDEMLDATA(const OPENDDEMLCONNECTION& conversation, std::string_view item);

}  // namespace vireo
