#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "script/services/memory.h"

namespace vss {

/// Storage that lives as long as a variable, a reference on the stack or a FORALL uses it: arrays, lists and their
/// elements, objects and module data. It lies in the arena, so a cell can point at it. Letting go of it never runs
/// script code or calls the host.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void ObjAddRef() { ++count; }
    void ObjRelease() {
        if (--count == 0) lastReferenceDropped();
    }
    uint32_t references() const { return count; }

    static void* operator new(size_t size) { return defaultHeap().allocate(size); }
    static void* operator new(size_t size, MemHeap& heap, size_t trailingBytes) {
        return heap.allocateZeroed(size + trailingBytes);
    }
    static void operator delete(void* block) { MemHeap::free(block); }
    static void operator delete(void* block, MemHeap&, size_t) { MemHeap::free(block); }

protected:
    Counted() = default;
    virtual ~Counted() = default;
    virtual void lastReferenceDropped() { delete this; }

private:
    uint32_t count = 0;
};

/// One reference to a Counted.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* shared) : target(shared) {
        if (target) target->ObjAddRef();
    }
    Ref(const Ref& other) : Ref(other.target) {}
    Ref(Ref&& other) noexcept : target(other.take()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        return *this;
    }
    ~Ref() {
        if (target) target->ObjRelease();
    }

    template <class... Arguments>
    static Ref make(Arguments&&... arguments) {
        return Ref(new T(std::forward<Arguments>(arguments)...));
    }

    T* get() const { return target; }
    T& operator*() const { return *target; }
    T* operator->() const { return target; }
    explicit operator bool() const { return target != nullptr; }
    /// Hands the reference over to the caller.
    T* take() { return std::exchange(target, nullptr); }

private:
    T* target = nullptr;
};

}  // namespace vss
