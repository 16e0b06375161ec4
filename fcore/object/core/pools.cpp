#include "fcore/object/core/pools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <new>
#include <vector>

#include "fcore/object/settings/messages.h"
#include "platform/system/poison.h"

namespace vireo {
namespace {

void* systemMemory(size_t size) {
    void* memory = std::malloc(size);
    if (!memory && garbage_collect()) memory = std::malloc(size);
    if (memory) return memory;
    DllErrorMessageString("Out of Free Store!", "NEW");
    throw std::bad_alloc();
}

/// Slots of one size, taken from the system a block at a time.
class Pool {
public:
    Pool(size_t size, size_t slotsPerBlock) : slotSize(roundedUp(size)), slotsPerBlock(slotsPerBlock) {}

    void* take() {
        if (_Free_List.empty()) addBlock();
        char* slot = _Free_List.back();
        _Free_List.pop_back();
        platform::unpoison(slot, slotSize);
        return slot;
    }

    void giveBack(void* slot) {
        platform::poison(slot, slotSize);
        // The sanitizer sees a stale pointer only until the slot is used again, so there it waits longest.
        if constexpr (platform::poisonsMemory) {
            _Free_List.push_front(static_cast<char*>(slot));
        } else {
            _Free_List.push_back(static_cast<char*>(slot));
        }
    }

    void freeUnusedBlocks() {
        std::sort(_Free_List.begin(), _Free_List.end(), std::less());
        std::erase_if(_BlockList, [this](char* block) {
            const auto first = std::lower_bound(_Free_List.begin(), _Free_List.end(), block, std::less());
            const auto last = std::lower_bound(first, _Free_List.end(), block + blockSize(), std::less());
            if (static_cast<size_t>(last - first) < slotsPerBlock) return false;
            _Free_List.erase(first, last);
            std::free(block);
            return true;
        });
    }

    PoolUsage usage() const { return {_BlockList.size() * slotsPerBlock - _Free_List.size(), _BlockList.size()}; }

private:
    static size_t roundedUp(size_t size) {
        constexpr size_t unit = alignof(std::max_align_t);
        return std::max(unit, (size + unit - 1) / unit * unit);
    }

    size_t blockSize() const { return slotSize * slotsPerBlock; }

    void addBlock() {
        char* block = static_cast<char*>(systemMemory(blockSize()));
        _BlockList.push_back(block);
        for (size_t slot = slotsPerBlock; slot > 0; --slot) _Free_List.push_back(block + (slot - 1) * slotSize);
        platform::poison(block, blockSize());
    }

    size_t slotSize;
    size_t slotsPerBlock;
    std::vector<char*> _BlockList;
    std::deque<char*> _Free_List;
};

/// A type id's pools by object size: a class that is derived without an id of its own shares its base's.
using PoolsBySize = std::map<size_t, Pool>;

std::array<PoolsBySize, typeIdLimit>& pools() {
    // Never destroyed, since objects with static lifetime may be deleted after it would be.
    static auto* const table = new std::array<PoolsBySize, typeIdLimit>;
    return *table;
}

// Character arrays use the pools of the id that no class has. The size of each chunk stands in front of it.
constexpr TypeId characterPool = type::none;
constexpr size_t chunkStep = 16;
constexpr size_t largestPooledChunk = 192;

}  // namespace

void* allocate_object(TypeId pool, size_t size, size_t objectsPerBlock) {
    return pools().at(pool).try_emplace(size, size, std::max<size_t>(objectsPerBlock, 1)).first->second.take();
}

void deallocate_object(void* object, TypeId pool, size_t size) noexcept {
    if (object) pools()[pool].find(size)->second.giveBack(object);
}

char* newchar(size_t count) {
    const size_t size = (sizeof(size_t) + count + chunkStep) / chunkStep * chunkStep;
    void* chunk = size > largestPooledChunk ? systemMemory(size) : allocate_object(characterPool, size);
    return reinterpret_cast<char*>(new (chunk) size_t(size) + 1);
}

void deletechar(char* characters) noexcept {
    if (!characters) return;
    size_t* chunk = reinterpret_cast<size_t*>(characters) - 1;
    if (*chunk > largestPooledChunk) {
        std::free(chunk);
    } else {
        deallocate_object(chunk, characterPool, *chunk);
    }
}

void freeUnusedBlocksFromSystem() {
    for (PoolsBySize& sizes : pools()) {
        for (auto& [size, pool] : sizes) pool.freeUnusedBlocks();
    }
}

bool garbage_collect() {
    const size_t before = poolUsage().blocks;
    freeUnusedBlocksFromSystem();
    return poolUsage().blocks < before;
}

PoolUsage poolUsage() {
    PoolUsage total;
    for (const PoolsBySize& sizes : pools()) {
        for (const auto& [size, pool] : sizes) {
            total.liveSlots += pool.usage().liveSlots;
            total.blocks += pool.usage().blocks;
        }
    }
    return total;
}

}  // namespace vireo
