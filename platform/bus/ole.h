#pragma once

// The names and numbers of object linking and embedding over the bus. docs/integration.md describes the calls.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ole {

constexpr std::string_view objectPath = "/org/vireo/Ole";

// What a server offers.
constexpr std::string_view serverInterface = "org.vireo.Ole.Server";
constexpr std::string_view documentInterface = "org.vireo.Ole.Document";
constexpr std::string_view objectInterface = "org.vireo.Ole.Object";

// What a container offers.
constexpr std::string_view clientInterface = "org.vireo.Ole.Client";
constexpr std::string_view itemStoreInterface = "org.vireo.Ole.ItemStore";

inline std::string busNameOf(std::string_view className) {
    return "org.vireo.Ole." + std::string(className);
}

namespace status {
constexpr uint32_t ok = 0;
constexpr uint32_t error = 19;
}  // namespace status

namespace notice {
constexpr uint32_t saved = 1;
constexpr uint32_t closed = 2;
}  // namespace notice

}  // namespace platform::ole
