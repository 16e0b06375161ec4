#pragma once

// The one address range from which every script heap takes its segments. A value cell has room for 32 bits only,
// so whatever a cell or a variable points at lives here and is named by its offset.

#include <cstddef>
#include <cstdint>

namespace vss {

class MemHeap;

constexpr size_t arenaSize = size_t(1) << 30;
constexpr size_t segmentSize = size_t(1) << 17;

/// The first segment is never handed out, so offset 0 can stand for null.
extern char* const arenaBase;

inline uint32_t arenaOffset(const void* address) {
    return uint32_t(static_cast<const char*>(address) - arenaBase);
}

/// A free segment, now owned by the heap; null when the arena is used up.
char* takeSegment(MemHeap& owner);
void returnSegment(char* segment);
/// The heap whose segment holds the address; null for any other address.
MemHeap* heapAt(const void* address);

/// A pointer into the arena, four bytes wide and without alignment. It owns nothing.
template <class T>
struct [[gnu::packed]] Far {
    uint32_t offset;

    static Far to(const T* target) { return {target ? arenaOffset(target) : 0}; }
    T* get() const { return offset ? &**this : nullptr; }
    T& operator*() const { return *reinterpret_cast<T*>(arenaBase + offset); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return offset != 0; }
    bool operator==(const Far&) const = default;
};

}  // namespace vss
