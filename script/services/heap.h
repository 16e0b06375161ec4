#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vss {

/// A named heap of blocks in segments of the arena. Freed blocks wait in one list for each size class; the segments
/// go back to the arena with the heap.
class MemHeap {
public:
    static constexpr size_t largestBlock = 0x10000;
    static constexpr size_t mostSegments = 256;

    explicit MemHeap(std::string_view name) : heapName(name) {}
    ~MemHeap();
    MemHeap(const MemHeap&) = delete;
    MemHeap& operator=(const MemHeap&) = delete;

    const std::string& name() const { return heapName; }
    size_t blockCount() const { return liveBlocks; }

    /// A block aligned to 8 bytes, or null.
    void* tryAllocate(size_t size);
    /// As tryAllocate, but raises "Out of memory".
    void* allocate(size_t size);
    void* allocateZeroed(size_t size);

    /// The size that the block was asked for with.
    static size_t sizeOf(const void* block);
    /// False when the block would have to move.
    static bool resizeInPlace(void* block, size_t size);
    /// Accepts null.
    static void free(void* block);

private:
    static constexpr size_t classCount = 64;

    char* carve(size_t slotSize);

    std::string heapName;
    std::vector<char*> segments;
    char* unused = nullptr;
    char* unusedEnd = nullptr;
    std::array<char*, classCount> freeSlots{};
    size_t liveBlocks = 0;
};

struct BlockDeleter {
    void operator()(void* block) const { MemHeap::free(block); }
};
/// Raw bytes of a heap, freed with their owner.
using HeapBlock = std::unique_ptr<char, BlockDeleter>;

inline HeapBlock zeroedBlock(MemHeap& heap, size_t size) {
    return HeapBlock(static_cast<char*>(heap.allocateZeroed(size)));
}

}  // namespace vss
