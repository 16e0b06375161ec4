#pragma once

// Lets our own allocators tell AddressSanitizer which of their memory is free. Without it these do nothing.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VIREO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIREO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef VIREO_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

#ifdef VIREO_ADDRESS_SANITIZER
constexpr bool poisonsMemory = true;
inline void poison(const void* memory, size_t size) {
    __asan_poison_memory_region(memory, size);
}
inline void unpoison(const void* memory, size_t size) {
    __asan_unpoison_memory_region(memory, size);
}
#else
constexpr bool poisonsMemory = false;
inline void poison(const void*, size_t) {}
inline void unpoison(const void*, size_t) {}
#endif

}  // namespace platform
