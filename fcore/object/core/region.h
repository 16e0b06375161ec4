#pragma once

#include <cstdint>

namespace vireo {

/// A rectangle in the units of a form, with y downwards.
struct Region {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }

    constexpr Region moved(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    /// With every side moved out by `margin`.
    constexpr Region widened(int32_t margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr Region united(const Region& other) const {
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right, bottom > other.bottom ? bottom : other.bottom};
    }

    // The edges count as inside.
    constexpr bool contains(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr bool contains(const Region& other) const {
        return contains(other.left, other.top) && contains(other.right, other.bottom);
    }
    constexpr bool touches(const Region& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    bool operator==(const Region&) const = default;
};

}  // namespace vireo
