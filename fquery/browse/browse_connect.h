#pragma once

// Connecting by question and answer: the driver names the attributes that it lacks, and the user fills them in.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fquery/connection/properties.h"

namespace vireo {

struct BrowseReply {
    bool connected = false;
    /// What the driver asks for next. Nothing when it has connected, or has failed and told the user.
    std::optional<std::string> request;
};

/// Hands attributes to a driver.
using BrowseDriver = std::function<BrowseReply(const ConnectionProperties& attributes)>;

/// Answers the driver from the `known` properties, and asks the user where they do not suffice. Gives the properties
/// that the user wants saved; nothing when there is no connection.
std::optional<ConnectionProperties> browseConnect(std::string_view dataSource, const ConnectionProperties& known,
                                                  const BrowseDriver& driver);

/// As in "UID=ann;PWD=secret". A name or value that would start another attribute stands in braces.
std::string CREATEBROWSESTRING(const ConnectionProperties& attributes);

}  // namespace vireo
