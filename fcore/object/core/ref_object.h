#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "fcore/object/core/object.h"

namespace vireo {

/// An object that several holders share. Make it with makeRef and hold it in a Ref, never on the stack.
class RefObject : public PropObject {
public:
    /// Shows "Programming Error" unless the last reference was dropped.
    ~RefObject() override;

    void addReference() const { ++references; }
    /// Drops one reference, and deletes the object with the last.
    void deleteRefObject() const;
    int referenceCount() const { return references; }

    void deleteObject() const final { deleteRefObject(); }
    Owned<Object> copyObject() const override;

protected:
    RefObject() = default;
    /// A copy has holders of its own.
    RefObject(const RefObject& other) : PropObject(other) {}
    RefObject& operator=(const RefObject&) { return *this; }

private:
    mutable int references = 1;
};

/// One reference to a RefObject, or null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Becomes one more holder of the object.
    Ref(T* shared) : object(shared) {
        if (object) object->addReference();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(Owned<Derived>&& owned) : object(owned.release()) {}

    ~Ref() {
        if (object) object->deleteRefObject();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    void reset() { *this = nullptr; }

    bool operator==(const Ref&) const = default;
    bool operator==(const T* other) const { return object == other; }

private:
    T* object = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return makeOwned<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace vireo
