/*
 * Gives the fuzzer's bytes to the form viewer as a template.
 */
#include <cstdint>

#include "fuzz/form_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::viewForm({reinterpret_cast<const char*>(data), size}, true);
    return 0;
}
