#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

/// Reads bits, the highest of each byte first. Past the end it gives zeros and remembers that it did.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes(bytes) {}

    unsigned bit() {
        const size_t index = position / 8;
        const unsigned shift = 7 - position++ % 8;
        return index < bytes.size() ? static_cast<uint8_t>(bytes[index]) >> shift & 1 : 0;
    }

    unsigned bits(unsigned count) {
        unsigned value = 0;
        while (count-- > 0) value = value << 1 | bit();
        return value;
    }

    bool overran() const { return position > bytes.size() * 8; }

private:
    std::string_view bytes;
    size_t position = 0;
};

}  // namespace platform
