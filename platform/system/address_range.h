#pragma once

#include <cstddef>

namespace platform {

/// Reserves addresses for the rest of the program's life. They take no memory until they are committed. Null when
/// the system refuses.
char* reserveAddressRange(size_t size);

/// Makes whole pages of a reserved range usable. They start zero-filled, and the leak checker looks for pointers in
/// them.
[[nodiscard]] bool commitPages(char* start, size_t size);

}  // namespace platform
