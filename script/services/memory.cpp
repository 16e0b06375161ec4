/*
 * Allocates, resizes and frees the blocks and named heaps of a task, and keeps their SAM records
 * in step. A new block or heap is recorded as its flags ask, a block that moves takes its record
 * along, and one that is freed has its record retired. Records are found by value and release
 * function, so the calls for one kind of asset must all name the same function.
 */
#include "script/services/memory.h"

#include <algorithm>
#include <cstring>

#include "script/services/arena.h"
#include "script/services/sam.h"

namespace vss {
namespace {

/// A block and its four-byte prefix fit in 64 KB.
constexpr size_t largestRequest = 65532;

MemoryService& service(MemoryService* handle) {
    return resolveService(handle, VAS_MEMORY);
}

void freeAsset(uintptr_t block) {
    MemHeap::free(reinterpret_cast<void*>(block));
}

// The record is already off the stack when this runs, so destroyHeap finds none to retire.
void destroyHeapAsset(uintptr_t heap) {
    service(nullptr).destroyHeap(reinterpret_cast<MemHeap*>(heap));
}

}  // namespace

MemoryService::MemoryService() : VasService(VAS_MEMORY) {}

MemHeap* MemoryService::createHeap(const char* name, uint16_t flags) {
    // The heap is allocated on its own because its address is the handle, and must not change when
    // the vector grows.
    MemHeap* heap = namedHeaps.emplace_back(std::make_unique<MemHeap>(name)).get();
    recordAsset(uintptr_t(heap), destroyHeapAsset, flags);
    return heap;
}

void MemoryService::destroyHeap(MemHeap* heap) {
    moveAsset(uintptr_t(heap), 0, destroyHeapAsset);
    std::erase_if(namedHeaps, [&](const auto& owned) { return owned.get() == heap; });
}

void* MemoryService::allocate(MemHeap* heap, uint16_t size, uint16_t flags) {
    // Sizes from 65533 to 65535 fail here, although MemHeap itself would take them.
    void* block = size <= largestRequest ? (heap ? *heap : generalHeap).tryAllocate(size) : nullptr;
    if (!block) {
        if (asset::isQuiet(flags)) return nullptr;
        throw Exception{outOfMemoryCode};
    }
    if (flags & asset::zeroFill) std::memset(block, 0, size);
    recordAsset(uintptr_t(block), freeAsset, flags);
    return block;
}

void* MemoryService::resize(void* block, uint16_t size, uint16_t flags) {
    // Read first, since resizing in place overwrites it. The block must not be null.
    const size_t oldSize = MemHeap::sizeOf(block);
    void* resized = block;
    if (size > largestRequest || !MemHeap::resizeInPlace(block, size)) {
        // The new block gets no zero filling, as only the growth needs it, and when this fails the
        // old block is left as it was.
        resized = allocate(heapAt(block), size, asset::isQuiet(flags) ? asset::quiet : asset::unrecorded);
        if (!resized) return nullptr;
        std::memcpy(resized, block, std::min<size_t>(oldSize, size));
        moveAsset(uintptr_t(block), uintptr_t(resized), freeAsset);
        MemHeap::free(block);
    }
    // Growing from 100 to 200 bytes clears the last 100. This also covers growth in place, where
    // the added bytes may hold old data.
    if ((flags & asset::zeroFill) && size > oldSize)
        std::memset(static_cast<char*>(resized) + oldSize, 0, size - oldSize);
    return resized;
}

uint16_t MemoryService::free(void* block) {
    if (!block) return 0;
    // Once the block is free, its prefix holds a link instead of the size.
    const auto size = uint16_t(MemHeap::sizeOf(block));
    moveAsset(uintptr_t(block), 0, freeAsset);
    MemHeap::free(block);
    return size;
}

MemHeap& defaultHeap() {
    auto* memory = static_cast<MemoryService*>(taskService(VAS_MEMORY));
    if (!memory) throw Exception{outOfMemoryCode};
    return memory->defaultHeap();
}

VasService* createMemoryService(VasService*) {
    // Without an arena there are no segments to build heaps from, so no service is made.
    return arenaBase ? new MemoryService : nullptr;
}

MemHeap* _VASMMHEAPCREATE(MemoryService* memory, const char* name, uint16_t flags) {
    return service(memory).createHeap(name, flags);
}

void _VASMMHEAPDESTROY(MemoryService* memory, MemHeap* heap) {
    service(memory).destroyHeap(heap);
}

void* _VASMMBLKALLOC(MemoryService* memory, MemHeap* heap, uint16_t size, uint16_t flags) {
    return service(memory).allocate(heap, size, flags);
}

uint16_t _VASMMBLKSIZE(MemoryService*, void* block) {
    return uint16_t(MemHeap::sizeOf(block));
}

void* _VASMMBLKRESIZE(MemoryService* memory, void* block, uint16_t size, uint16_t flags) {
    return service(memory).resize(block, size, flags);
}

uint16_t _VASMMBLKFREE(MemoryService* memory, void* block) {
    return service(memory).free(block);
}

uint32_t _VASMMGETMMINFO(MemoryService*, uint32_t, uint32_t) {
    return 0;
}

MemHeap* _VASMMHEAPFROMBLK(MemoryService*, void* block) {
    return heapAt(block);
}

}  // namespace vss
