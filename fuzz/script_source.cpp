// Compiles any text as a script, and runs what compiles.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/script_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer's bytes have no terminating zero, and the source is passed as a pointer without a
    // length, so a copy supplies one.
    const std::string text(data, data + size);
    VSSSOURCE source{text.c_str(), nullptr};
    fuzz::ScriptSandbox sandbox;
    VSSMODULE module = nullptr;
    const uint16_t flags = VSS_COMPILE_MODULE_CODE | VSS_COMPILE_REFERENCES;
    // Most inputs are expected to fail here; only a compiled module is run.
    if (VSICOMPILE(sandbox.session, "Fuzz", &source, nullptr, nullptr, nullptr, flags, &module) == VSI_OK)
        sandbox.run(module);
    return 0;
}
