#include <cstdint>

#include "platform/archive/arj_archive.h"
#include "platform/archive/decompression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t largestWorthUnpacking = 1 << 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto archive = platform::ArjArchive::read(bytes)) {
        for (const auto& member : archive->members()) {
            if (member.size <= largestWorthUnpacking) member.unpack();
        }
    }
    // Few changes get past the headers' checksums, so the decoders also get the bytes as they are.
    platform::decompressHuffman(bytes, size * 4);
    platform::decompressFast(bytes, size * 4);
    return 0;
}
