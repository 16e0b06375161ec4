// Loads any bytes as a module file, and runs what loads.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/script_sandbox.h"
#include "script/compiler/module/module_file.h"
#include "script/services/exception.h"

namespace {

/// Reads records as the interpreter does from a file.
const void* readRecord(void* reader, int, uint16_t* type, uint16_t* length) try {
    const vss::ModuleRecord record = (*static_cast<vss::RecordReader*>(reader))();
    *type = record.type;
    *length = uint16_t(record.data.size());
    return record.data.data();
} catch (const vss::Exception&) {
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vss::RecordReader reader = vss::recordsFrom({reinterpret_cast<const char*>(data), size});
    fuzz::ScriptSandbox sandbox;
    VSSMODULE module = nullptr;
    if (VSILOAD(sandbox.session, readRecord, &reader, nullptr, 0, &module) == VSI_OK) sandbox.run(module);
    return 0;
}
