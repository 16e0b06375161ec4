/*
 * Looks up, changes and compares the settings of a connection, and converts their passwords
 * between stored and usable form. Lookups go through GETPROPPAIR, while sealing and opening share
 * withPasswords, which builds a new list and leaves its input alone.
 */
#include "fquery/connection/properties.h"

#include <algorithm>

#include "platform/signing/secret.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

using platform::equalsIgnoringCase;

/// Data-source names that differ in case are the same.
std::string purposeFor(std::string_view dataSource) {
    // Sealing and opening must arrive at the same text, so a change here would affect passwords
    // already stored. Upper case lets "Sales" and "SALES" share one.
    return "data source " + platform::toUpper(dataSource);
}

/// Replaces each password by what `change` makes of it, or leaves it out.
template <class Change>
ConnectionProperties withPasswords(const ConnectionProperties& properties, Change change) {
    ConnectionProperties result;
    for (const ConnectionProperty& property : properties) {
        const std::optional<std::string> value =
            isPasswordProperty(property.name) ? change(property.value) : property.value;
        if (value) result.push_back({property.name, *value});
    }
    return result;
}

}  // namespace

bool isPasswordProperty(std::string_view name) {
    return equalsIgnoringCase(name, passwordProperty);
}

// The first match wins. The pointer refers into the list and is invalid once the list grows or is
// destroyed.
const ConnectionProperty* GETPROPPAIR(std::string_view name, const ConnectionProperties& properties) {
    for (const ConnectionProperty& property : properties) {
        if (equalsIgnoringCase(property.name, name)) return &property;
    }
    return nullptr;
}

std::optional<std::string> GETPROP(std::string_view name, const ConnectionProperties& properties) {
    const ConnectionProperty* property = GETPROPPAIR(name, properties);
    return property ? std::optional(property->value) : std::nullopt;
}

void SETPROP(std::string_view name, std::string_view value, ConnectionProperties& properties) {
    if (const ConnectionProperty* known = GETPROPPAIR(name, properties)) {
        // The const pointer is turned into an index to reach the writable element; the name keeps
        // its old spelling.
        properties[known - properties.data()].value = value;
    } else {
        properties.insert(properties.begin(), {std::string(name), std::string(value)});
    }
}

bool sameProperties(const ConnectionProperties& a, const ConnectionProperties& b) {
    const auto same = [](const ConnectionProperty& one, const ConnectionProperty& other) {
        if (!equalsIgnoringCase(one.name, other.name)) return false;
        return isPasswordProperty(one.name) ? one.value == other.value : equalsIgnoringCase(one.value, other.value);
    };
    // Passing both ends makes lists of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

ConnectionProperties sealedProperties(const ConnectionProperties& properties, std::string_view dataSource) {
    return withPasswords(properties, [=](const std::string& password) {
        return platform::isSealedSecret(password) ? password : platform::sealSecret(password, purposeFor(dataSource));
    });
}

ConnectionProperties openedProperties(const ConnectionProperties& properties, std::string_view dataSource) {
    return withPasswords(properties, [=](const std::string& password) {
        // A password that is not sealed passes through, so opening a list that is already open
        // changes nothing.
        return platform::isSealedSecret(password) ? platform::openSecret(password, purposeFor(dataSource)) : password;
    });
}

}  // namespace vireo
