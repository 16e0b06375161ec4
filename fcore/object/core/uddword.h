#pragma once

#include <array>
#include <cstdint>

namespace vireo {

/// The flags at the head of a record: four 16-bit words. Word 0 belongs to the base class that writes them, the
/// others to the classes derived from it.
struct uddword {
    std::array<uint16_t, 4> words{};

    bool operator==(const uddword&) const = default;
};

/// 0 for an index beyond 3.
constexpr uint16_t getReadFlag(const uddword& flags, unsigned word) {
    return word < flags.words.size() ? flags.words[word] : 0;
}

/// An index beyond 3 changes nothing.
constexpr void setReadFlag(uddword& flags, unsigned word, uint16_t value) {
    if (word < flags.words.size()) flags.words[word] = value;
}

}  // namespace vireo
