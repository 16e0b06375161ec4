#pragma once

// What the document needs of routes and tracking.

#include <cstdint>

namespace vireo {

/// What happened to a filled form. Stored in files.
enum class TRACKINGACTION : uint8_t { created = 0, opened = 1, saved = 2, sent = 3 };

/// Registers the classes of routes, stops, roles and tracking.
void registerRoutingConstructors();

}  // namespace vireo
