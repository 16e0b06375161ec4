#pragma once

// The two kinds of compression in ARJ archives. Each gives exactly `size` bytes, or nothing for damaged data.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Methods 1 to 3: literals and matches in blocks, each with its own Huffman codes.
std::optional<std::string> decompressHuffman(std::string_view packed, size_t size);

/// Method 4: literals and matches in fixed codes.
std::optional<std::string> decompressFast(std::string_view packed, size_t size);

}  // namespace platform
