/*
 * Measures, creates, finds and resizes arrays. A fixed array lies within its variable's own
 * storage, while a dynamic one is a counted block that the variable points at; arrayAt turns both
 * into the same kind of view. ArrRedim makes its checks first, then fills a new block and swaps it
 * in at the end, so a refused REDIM leaves the old array as it was.
 */
#include "script/runtime/storage/array.h"

#include <algorithm>

#include "script/compiler/session/errors.h"

namespace vss {
namespace {

/// An array, counted with a header of these sizes, stays under 64 KB.
constexpr size_t headerSize = 20;
constexpr size_t headerSizePerDimension = 4;
constexpr size_t sizeLimit = 0x10000;

// Caps the size at every step to keep the product from overflowing: 16-byte elements with extents
// 100 and 100 go from 1,600 to 65,536, which ArrRedim refuses.
size_t ArrTotalSize(const DataType& element, std::span<const Dimension> bounds) {
    size_t size = element.size;
    for (const Dimension& dimension : bounds) size = std::min(size * dimension.extent, sizeLimit);
    return size;
}

}  // namespace

ArrayBlock::ArrayBlock(const DataType& element, std::span<const Dimension> newBounds)
    : element(element),
      dimensions(newBounds.size()),
      storage(zeroedBlock(defaultHeap(), ArrTotalSize(element, newBounds))) {
    std::copy(newBounds.begin(), newBounds.end(), bounds.begin());
}

ArrayBlock::~ArrayBlock() {
    if (element.plain) return;
    const ArrayView array = view();
    for (size_t index = 0, count = array.ArrElemCount(); index < count; ++index)
        clearStorage(array[index].data, element);
}

size_t ArrayView::ArrElemCount() const {
    size_t count = !bounds.empty();
    for (const Dimension& dimension : bounds) count *= dimension.extent;
    return count;
}

ArrayView arrayAt(const Place& place) {
    const DataType& type = *place.type;
    if (type.kind == DataType::Kind::fixedArray) return {place.data, type.element, type.bounds, place.owner};
    if (type.kind != DataType::Kind::dynamicArray) raise(Error::typeMismatch);
    ArrayBlock* block = ArrayBlock::at(place.data);
    return block ? block->view() : ArrayView{nullptr, type.element, {}, nullptr};
}

void ArrRedim(const Place& array, std::span<const Dimension> bounds, bool preserve) {
    if (array.type->kind != DataType::Kind::dynamicArray) raise(Error::redimOfFixedArray);
    const ArrayView old = arrayAt(array);
    if (old.data && old.bounds.size() != bounds.size()) raise(Error::subscriptOutOfRange);
    // The first subscript varies fastest, so only the last extent can change without moving
    // elements: with extents 2 and 3, distances 1 and 2 give position 1 + 2 * 2 = 5, whatever the
    // last extent is.
    if (old.data && preserve && !std::equal(bounds.begin(), bounds.end() - 1, old.bounds.begin()))
        raise(Error::subscriptOutOfRange);
    if (headerSize + headerSizePerDimension * bounds.size() + ArrTotalSize(*old.element, bounds) >= sizeLimit)
        raise(Error::arrayTooLarge);

    Ref<ArrayBlock> block = Ref<ArrayBlock>::make(*old.element, bounds);
    const ArrayView resized = block->view();
    const size_t kept = preserve ? std::min(old.ArrElemCount(), resized.ArrElemCount()) : 0;
    if (kept > 0 && old.element->plain)
        std::memcpy(resized.data, old.data, kept * old.element->size);
    else
        for (size_t index = 0; index < kept; ++index) copyStorage(resized[index].data, old[index].data, *old.element);

    // The variable's reference to the old block is dropped first, as store only overwrites the
    // pointer.
    clearStorage(array.data, *array.type);
    store(array.data, Far<ArrayBlock>::to(block.take()));
}

}  // namespace vss
