#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "fcore/object/core/pools.h"
#include "fcore/object/core/type_ids.h"
#include "fcore/object/core/uddword.h"

/// Opens the public part of a concrete class: gives it its type id and allocates it from that id's pool.
#define VIREO_OBJECT(id)                                       \
    static constexpr ::vireo::TypeId classTypeId = (id);       \
    ::vireo::TypeId typeId() const override {                  \
        return classTypeId;                                    \
    }                                                          \
    static void* operator new(size_t size) {                   \
        return ::vireo::allocate_object(classTypeId, size);    \
    }                                                          \
    static void operator delete(void* object, size_t size) {   \
        ::vireo::deallocate_object(object, classTypeId, size); \
    }                                                          \
    static_assert(classTypeId < ::vireo::typeIdLimit)

namespace vireo {

class File;
class Object;

/// Names an attribute of a record. Each class keeps its own in `namespace tag`.
using Tag = uint16_t;

struct Deleter {
    template <class T>
    void operator()(T* object) const {
        static_assert(sizeof(T) > 0);
        if constexpr (std::is_base_of_v<Object, T>) {
            object->deleteObject();
        } else {
            delete object;
        }
    }
};

/// Sole ownership; of a counted object, ownership of one reference.
template <class T>
using Owned = std::unique_ptr<T, Deleter>;

template <class T, class... Arguments>
Owned<T> makeOwned(Arguments&&... arguments) {
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

/// The root of every class that is stored in files or made from a type id.
///
/// A record's body is an optional fixed head (usually the flag word) followed by tagged attributes. The readers in
/// records.h take care of the length: they call newread for the head, readAttrib for each attribute, and then
/// finishReading. A reader reports damage with File::fail.
class Object {
public:
    virtual ~Object() = default;

    virtual TypeId typeId() const = 0;

    /// Deletes an object of any class; a counted one loses a reference.
    virtual void deleteObject() const;

    /// A copy of the most derived class, usually `return makeOwned<Mine>(*this)`. A counted object gives itself.
    virtual Owned<Object> copyObject() const;

    /// Null for null.
    template <class T>
    static Owned<T> copy(const T* object) {
        return Owned<T>(object ? static_cast<T*>(static_cast<const Object*>(object)->copyObject().release()) : nullptr);
    }

    /// Writes the body. A class sets its own word of `flags` and passes them to its base; the class that owns
    /// word 0 writes them.
    virtual void newwrite(File& file, uddword flags) const;
    /// Reads the head of the body. The class that owns word 0 reads `flags`; one derived from it calls its base and
    /// then decodes its own word.
    virtual void newread(File& file, uddword& flags);
    /// Reads one attribute's data, which File::bytesLeft measures. False has it skipped.
    virtual bool readAttrib(File& file, Tag tag);
    /// Follows the last attribute of a record that was read without error.
    virtual void finishReading(File& file);

    /// Reads the untagged layout of files up to version 0.9.
    virtual void read(File& file);

    // What a filled form stores of the object.
    virtual void newwriteValues(File& file) const;
    virtual bool readValueAttrib(File& file, Tag tag);

    /// Hands each attribute in the next `length` bytes to readAttrib.
    void getAllObjectFileAttribs(File& file, size_t length);
    /// Hands each attribute in the next `length` bytes to readValueAttrib.
    void getAllObjectValueFileAttribs(File& file, size_t length);

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

/// The common base of counted and of scriptable objects.
class PropObject : public Object {};

inline TypeId typeOf(const Object* object) {
    return object ? object->typeId() : type::none;
}

inline bool typep(const Object* object, TypeId id) {
    return object && object->typeId() == id;
}

/// The object as a T, or null when it is none.
template <class T>
T* as(Object* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
const T* as(const Object* object) {
    return dynamic_cast<const T*>(object);
}

}  // namespace vireo
