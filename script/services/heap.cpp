/*
 * Hands out blocks cut from arena segments and reuses freed ones, the last freed first, from a
 * list for their size class. A request looks in that list, then cuts a slot from the current
 * segment, and takes a new segment only when the rest is too short. The class is worked out again
 * from the size in the prefix, and the heap from the block's address, so freeing needs nothing but
 * the pointer.
 */
#include "script/services/heap.h"

#include <bit>
#include <cstring>

#include "platform/system/poison.h"
#include "script/services/arena.h"
#include "script/services/exception.h"

namespace vss {
namespace {

// A slot is a prefix with the block's size, then the block. In a free slot the prefix links to the next.
using Prefix = uint32_t;
constexpr size_t blockAlignment = 8;

// Slots grow by 16 bytes up to 512, and from there in four steps for each doubling.
constexpr size_t smallStep = 16;
constexpr size_t largestSmallSlot = 512;
constexpr size_t smallClasses = largestSmallSlot / smallStep;
constexpr size_t stepsPerDoubling = 4;

struct SizeClass {
    size_t index;
    size_t slotSize;
};

// 100 bytes end at byte 103 of the slot: index 6, slot size 112. 600 bytes end at 603, where the
// step is 128: index 32, slot size 640.
constexpr SizeClass sizeClassOf(size_t blockSize) {
    const size_t lastByte = blockSize + sizeof(Prefix) - 1;
    if (lastByte < largestSmallSlot) return {lastByte / smallStep, (lastByte / smallStep + 1) * smallStep};
    const size_t step = std::bit_floor(lastByte) / stepsPerDoubling;
    const size_t doublings = std::bit_width(lastByte) - std::bit_width(largestSmallSlot);
    return {smallClasses + doublings * stepsPerDoubling + lastByte / step - stepsPerDoubling,
            (lastByte / step + 1) * step};
}

Prefix& prefixOf(const void* block) {
    return const_cast<Prefix*>(static_cast<const Prefix*>(block))[-1];
}

}  // namespace

MemHeap::~MemHeap() {
    for (char* segment : segments) returnSegment(segment);
}

void* MemHeap::tryAllocate(size_t size) {
    static_assert(sizeClassOf(largestBlock).index < classCount && sizeClassOf(largestBlock).slotSize < segmentSize);
    if (size > largestBlock) return nullptr;
    const SizeClass sizeClass = sizeClassOf(size);
    char* block = freeSlots[sizeClass.index];
    if (block)
        freeSlots[sizeClass.index] = Far<char>{prefixOf(block)}.get();
    else if (!(block = carve(sizeClass.slotSize)))
        return nullptr;

    // Only the requested bytes are opened, not the unused tail of the slot.
    platform::unpoison(&prefixOf(block), sizeof(Prefix) + size);
    prefixOf(block) = Prefix(size);
    ++liveBlocks;
    return block;
}

char* MemHeap::carve(size_t slotSize) {
    if (size_t(unusedEnd - unused) < slotSize) {
        char* segment = segments.size() < mostSegments ? takeSegment(*this) : nullptr;
        if (!segment) return nullptr;
        segments.push_back(segment);
        // Starting 4 bytes in puts the first block at offset 8, and slot sizes are multiples of
        // 16, so later blocks stay aligned too.
        unused = segment + blockAlignment - sizeof(Prefix);
        unusedEnd = segment + segmentSize;
    }
    char* block = unused + sizeof(Prefix);
    unused += slotSize;
    return block;
}

void* MemHeap::allocate(size_t size) {
    void* block = tryAllocate(size);
    if (!block) throw Exception{outOfMemoryCode};
    return block;
}

void* MemHeap::allocateZeroed(size_t size) {
    return std::memset(allocate(size), 0, size);
}

size_t MemHeap::sizeOf(const void* block) {
    return prefixOf(block);
}

bool MemHeap::resizeInPlace(void* block, size_t size) {
    // The same class means the same slot: 100 bytes can become 108 here, but not 109.
    if (size > largestBlock || sizeClassOf(size).index != sizeClassOf(sizeOf(block)).index) return false;
    platform::poison(block, sizeOf(block));
    platform::unpoison(block, size);
    prefixOf(block) = Prefix(size);
    return true;
}

void MemHeap::free(void* block) {
    if (!block) return;
    MemHeap& heap = *heapAt(block);
    // The size must be read before the link overwrites it.
    const size_t size = sizeOf(block);
    char*& firstFree = heap.freeSlots[sizeClassOf(size).index];
    prefixOf(block) = Far<char>::to(firstFree).offset;
    firstFree = static_cast<char*>(block);
    platform::poison(block, size);
    --heap.liveBlocks;
}

}  // namespace vss
