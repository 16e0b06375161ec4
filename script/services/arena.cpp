/*
 * Hands out segments of the arena to heaps and records each one's owner, which lets heapAt find
 * the heap behind an address. A null slot in owners marks a segment as free. Pages are committed
 * when a segment is first taken and stay committed when it is returned.
 */
#include "script/services/arena.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/system/address_range.h"
#include "platform/system/poison.h"

namespace vss {

char* const arenaBase = platform::reserveAddressRange(arenaSize);

namespace {

constexpr size_t segmentCount = arenaSize / segmentSize;

// Tasks share the arena, though each heap belongs to one.
std::mutex segmentLock;
std::array<std::atomic<MemHeap*>, segmentCount> owners;
size_t committedSegments = 1;

}  // namespace

char* takeSegment(MemHeap& owner) {
    const std::lock_guard guard(segmentLock);
    size_t index = 1;
    while (index < committedSegments && owners[index]) ++index;
    if (!arenaBase || index == segmentCount) return nullptr;

    char* segment = arenaBase + index * segmentSize;
    if (index == committedSegments) {
        if (!platform::commitPages(segment, segmentSize)) return nullptr;
        ++committedSegments;
    }
    platform::poison(segment, segmentSize);
    owners[index] = &owner;
    return segment;
}

void returnSegment(char* segment) {
    // Poisoning comes before the slot is cleared, as from then on another task can take the
    // segment.
    platform::poison(segment, segmentSize);
    owners[arenaOffset(segment) / segmentSize] = nullptr;
}

MemHeap* heapAt(const void* address) {
    // An address below the base wraps to a huge offset, so one comparison covers both ends.
    const uintptr_t offset = uintptr_t(address) - uintptr_t(arenaBase);
    return offset < arenaSize ? owners[offset / segmentSize].load(std::memory_order_relaxed) : nullptr;
}

}  // namespace vss
