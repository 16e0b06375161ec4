// Stands in for libFuzzer: runs a target once on each file of a folder.

#include <cstdint>
#include <cstdio>

#include "platform/system/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Being weak, it has a null address when the target does not define it, hence the test before the
// call.
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const platform::Path folder(argc == 2 ? argv[1] : ".");
    const auto names = platform::listFolder(folder);
    for (const platform::Path& name : names) {
        // Printed before the run, so after a crash the last name shown is that of the culprit.
        std::fprintf(stderr, "%s\n", name.c_str());
        const std::string input = platform::readFile(folder / name).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    // An empty folder counts as a failure, or a wrong path would pass unnoticed.
    return names.empty() ? 1 : 0;
}
