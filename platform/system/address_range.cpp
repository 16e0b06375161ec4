/*
 * Takes address space from the kernel in two steps: an anonymous mapping without access holds the
 * range, and mprotect later opens parts of it, whose start must lie on a page boundary.
 */
#include "platform/system/address_range.h"

#include <sys/mman.h>

#include "platform/system/poison.h"

#ifdef VIREO_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

char* reserveAddressRange(size_t size) {
    void* range = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return range == MAP_FAILED ? nullptr : static_cast<char*>(range);
}

bool commitPages(char* start, size_t size) {
    if (mprotect(start, size, PROT_READ | PROT_WRITE) != 0) return false;
#ifdef VIREO_ADDRESS_SANITIZER
    __lsan_register_root_region(start, size);
#endif
    return true;
}

}  // namespace platform
