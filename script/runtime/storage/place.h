#pragma once

// Reading and writing the storage of variables, elements and members.

#include <cstring>
#include <span>

#include "script/runtime/storage/data_type.h"
#include "script/runtime/value/cell.h"

namespace vss {

class Session;

/// Storage has no alignment.
template <class T>
T load(const char* storage) {
    T value;
    std::memcpy(&value, storage, sizeof value);
    return value;
}
template <class T>
void store(char* storage, T value) {
    std::memcpy(storage, &value, sizeof value);
}

/// Typed storage. A place holds no reference of its own.
struct Place {
    char* data;
    const DataType* type;
    /// What keeps the storage alive; null for storage of a running procedure or of its module.
    Counted* owner = nullptr;

    Place member(const DataType::Member& member) const { return {data + member.offset, member.type, owner}; }
    /// The cell that a VARIANT is.
    Cell& variant() const { return *reinterpret_cast<Cell*>(data); }
};

/// Whether the cell is a TYPE instance, or a reference to anything but a property of a host object.
inline bool hasPlace(const Cell& cell) {
    return cell.isReference() ? cell.type() != ValType::memberReference : cell.type() == ValType::record;
}
/// The storage that such a cell designates. Raises "Type mismatch" for any other.
Place placeOf(Session& session, const Cell& cell);

// The cells that these give hold references of their own. The common cases are inline, as every access to a
// variable, an element or a member goes through them.

inline Cell VarPushReference(const Place& place) {
    if (place.owner) place.owner->ObjAddRef();
    const uint64_t location = uint64_t(Far<Counted>::to(place.owner).offset) << 32 | arenaOffset(place.data);
    return Cell::with(ValType(place.type->referenceWord), location, place.type->id);
}

/// VarPushValue for the types that are not handled inline.
Cell pushOtherValue(Session& session, const Place& place);

/// The value that is stored; a reference when the place is a whole array or list.
[[gnu::always_inline]] inline Cell VarPushValue(Session& session, const Place& place) {
    switch (place.type->kind) {
    case DataType::Kind::integer: return Cell::ofInteger(load<int16_t>(place.data));
    case DataType::Kind::longInteger: return Cell::ofLong(load<int32_t>(place.data));
    case DataType::Kind::doubleReal: return Cell::ofDouble(load<double>(place.data));
    case DataType::Kind::string: return Cell::ofString(StrAddRef(load<Str>(place.data)));
    default: return pushOtherValue(session, place);
    }
}
/// The value that a reference designates, asking the host for a property; a copy of any other cell.
Cell valueOf(Session& session, const Cell& cell);
/// Puts that value in the place of a reference, and gives the cell.
Cell& dereference(Session& session, Cell& cell);

/// Stores a value, converted to the type of the place.
void assign(Session& session, const Place& place, Value value);
/// The same through a reference, which may be one to a property of a host object.
void OpAssign(Session& session, const Cell& reference, Value value);

/// Drops whatever the storage holds, and zero-fills it.
void clearStorage(char* data, const DataType& type);
/// Makes storage a copy of other storage of the same type.
void copyStorage(char* target, const char* source, const DataType& type);

/// The elements of an array, first subscript fastest.
struct ArrayView {
    char* data;
    const DataType* element;
    std::span<const Dimension> bounds;
    Counted* owner;

    size_t ArrElemCount() const;
    Place operator[](size_t index) const { return {data + index * element->size, element, owner}; }
};

/// A dynamic array that has no bounds yet has no dimensions. Raises "Type mismatch" when the place is no array.
ArrayView arrayAt(const Place& place);

}  // namespace vss
