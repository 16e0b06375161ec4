#pragma once

// A table of `FlagBit`s tells where a record keeps the flags of a struct, for its reader and its writer alike.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vireo {

template <class Settings>
struct FlagBit {
    bool Settings::*flag;
    uint32_t mask;
};

template <class Settings, size_t count>
uint32_t packFlags(const std::type_identity_t<Settings>& settings, const FlagBit<Settings> (&layout)[count]) {
    uint32_t bits = 0;
    for (const auto& bit : layout) bits |= settings.*bit.flag ? bit.mask : 0;
    return bits;
}

template <class Settings, size_t count>
void unpackFlags(std::type_identity_t<Settings>& settings, const FlagBit<Settings> (&layout)[count], uint32_t bits) {
    for (const auto& bit : layout) settings.*bit.flag = (bits & bit.mask) != 0;
}

}  // namespace vireo
