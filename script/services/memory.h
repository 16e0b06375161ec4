#pragma once

// The memory service. Flags are those of sam.h; a null heap is the task's default heap.

#include <cstdint>
#include <memory>
#include <vector>

#include "script/services/heap.h"
#include "script/services/service.h"

namespace vss {

class MemoryService final : public VasService {
public:
    MemoryService();

    /// The service owns the default heap, so it cannot live there as the others do.
    static void* operator new(size_t size) { return ::operator new(size); }
    static void operator delete(void* block) { ::operator delete(block); }

    MemHeap& defaultHeap() { return generalHeap; }
    MemHeap* createHeap(const char* name, uint16_t flags);
    void destroyHeap(MemHeap* heap);
    void* allocate(MemHeap* heap, uint16_t size, uint16_t flags);
    void* resize(void* block, uint16_t size, uint16_t flags);
    /// Gives the size that the block had.
    uint16_t free(void* block);

private:
    MemHeap generalHeap{"General Heap"};
    std::vector<std::unique_ptr<MemHeap>> namedHeaps;
};

/// The calling task's default heap. Raises "Out of memory" when the task has no memory service.
MemHeap& defaultHeap();

extern "C" {
MemHeap* _VASMMHEAPCREATE(MemoryService* memory, const char* name, uint16_t flags);
void _VASMMHEAPDESTROY(MemoryService* memory, MemHeap* heap);
void* _VASMMBLKALLOC(MemoryService* memory, MemHeap* heap, uint16_t size, uint16_t flags);
uint16_t _VASMMBLKSIZE(MemoryService* memory, void* block);
void* _VASMMBLKRESIZE(MemoryService* memory, void* block, uint16_t size, uint16_t flags);
uint16_t _VASMMBLKFREE(MemoryService* memory, void* block);
/// The service keeps no figures: always 0.
uint32_t _VASMMGETMMINFO(MemoryService* memory, uint32_t selector, uint32_t argument);
MemHeap* _VASMMHEAPFROMBLK(MemoryService* memory, void* block);
}

struct HeapDeleter {
    void operator()(MemHeap* heap) const { _VASMMHEAPDESTROY(nullptr, heap); }
};
using OwnedHeap = std::unique_ptr<MemHeap, HeapDeleter>;

}  // namespace vss
