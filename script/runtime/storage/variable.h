/*
 * Keeps one value in a zeroed heap block that is reference counted, so that a place or reference
 * naming it as owner can hold it alive.
 */
#pragma once

#include "script/runtime/storage/place.h"
#include "script/runtime/value/counted.h"

namespace vss {

/// The storage of one module-level or STATIC variable.
class Variable final : public Counted {
public:
    static Ref<Variable> make(const DataType& type) {
        return Ref<Variable>(new Variable(type, zeroedBlock(defaultHeap(), type.size)));
    }

    Place place() { return {storage.get(), &type, this}; }

private:
    Variable(const DataType& type, HeapBlock storage) : type(type), storage(std::move(storage)) {}
    ~Variable() override { clearStorage(storage.get(), type); }

    // Held by reference: the type must outlive the variable, whose destructor needs it to clear
    // the storage.
    const DataType& type;
    HeapBlock storage;
};

}  // namespace vss
