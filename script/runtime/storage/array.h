#pragma once

#include <array>
#include <optional>
#include <span>

#include "script/runtime/storage/place.h"

namespace vss {

/// What the variable of a dynamic array points at. REDIM and ERASE give the variable another block, so whoever still
/// uses an element of this one keeps it.
class ArrayBlock final : public Counted {
public:
    ArrayBlock(const DataType& element, std::span<const Dimension> bounds);

    static ArrayBlock* at(const char* variable) { return load<Far<ArrayBlock>>(variable).get(); }
    ArrayView view() { return {storage.get(), &element, {bounds.data(), dimensions}, this}; }

private:
    ~ArrayBlock() override;

    const DataType& element;
    size_t dimensions;
    std::array<Dimension, mostDimensions> bounds{};
    HeapBlock storage;
};

/// The position of an element among all; nothing when the subscripts name none.
inline std::optional<size_t> elementIndex(const ArrayView& array, std::span<const int32_t> subscripts) {
    if (array.bounds.empty() || subscripts.size() != array.bounds.size()) return std::nullopt;
    size_t index = 0;
    for (size_t i = subscripts.size(); i-- > 0;) {
        const auto distance = size_t(int64_t(subscripts[i]) - array.bounds[i].lower);
        if (distance >= array.bounds[i].extent) return std::nullopt;
        index = index * array.bounds[i].extent + distance;
    }
    return index;
}

/// REDIM. Raises the errors 9, 170 and 171.
void ArrRedim(const Place& array, std::span<const Dimension> bounds, bool preserve);

}  // namespace vss
