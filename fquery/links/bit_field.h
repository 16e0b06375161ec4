#pragma once

#include <cstdint>

namespace vireo {

/// The place of one setting in a packed word of a file.
struct BitField {
    template <class T>
    constexpr uint16_t put(T setting) const {
        return (static_cast<unsigned>(setting) & mask()) << lowestBit;
    }
    template <class T>
    constexpr void get(uint16_t word, T& setting) const {
        setting = static_cast<T>(word >> lowestBit & mask());
    }
    constexpr unsigned mask() const { return (1u << width) - 1; }

    int lowestBit;
    int width = 1;
};

}  // namespace vireo
