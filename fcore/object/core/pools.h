#pragma once

// Objects live in one pool for each type id, character arrays in one for each size class. Both hand out and take
// back storage in constant time. When the system has no memory left they say so and throw std::bad_alloc.

#include <cstddef>

#include "fcore/object/core/type_ids.h"

namespace vireo {

constexpr size_t defaultObjectsPerBlock = 100;

void* allocate_object(TypeId pool, size_t size, size_t objectsPerBlock = defaultObjectsPerBlock);
/// `pool` and `size` are those that the storage was allocated with.
void deallocate_object(void* object, TypeId pool, size_t size) noexcept;

/// Room for `count` characters and a terminating zero.
char* newchar(size_t count);
/// Accepts null.
void deletechar(char* characters) noexcept;

/// Gives back every block that holds nothing alive.
void freeUnusedBlocksFromSystem();
/// The last resort when the system refuses a block. True when it reclaimed memory.
bool garbage_collect();

struct PoolUsage {
    size_t liveSlots = 0;
    size_t blocks = 0;
};
PoolUsage poolUsage();

}  // namespace vireo
