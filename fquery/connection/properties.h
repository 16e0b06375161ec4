#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireo {

/// One setting of a connection, such as "UID". Names are compared without regard to case.
struct ConnectionProperty {
    std::string name;
    std::string value;
};

using ConnectionProperties = std::vector<ConnectionProperty>;

constexpr std::string_view userProperty = "UID";
constexpr std::string_view passwordProperty = "PWD";

bool isPasswordProperty(std::string_view name);

/// Null when there is none of that name.
const ConnectionProperty* GETPROPPAIR(std::string_view name, const ConnectionProperties& properties);
std::optional<std::string> GETPROP(std::string_view name, const ConnectionProperties& properties);
/// A new property goes in front.
void SETPROP(std::string_view name, std::string_view value, ConnectionProperties& properties);

/// Whether both hold the same pairs in the same order. Case counts only in a password.
bool sameProperties(const ConnectionProperties& a, const ConnectionProperties& b);

/// The properties as they may be stored: a password is sealed, for this user and this data source. One that is sealed
/// already stays as it is, and one that cannot be sealed is left out.
ConnectionProperties sealedProperties(const ConnectionProperties& properties, std::string_view dataSource);
/// The properties as they are used: a sealed password is opened, or left out when it does not open.
ConnectionProperties openedProperties(const ConnectionProperties& properties, std::string_view dataSource);

}  // namespace vireo
