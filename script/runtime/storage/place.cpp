/*
 * Moves values between storage and cells, as directed by the storage's type. A reference cell
 * packs a place into 64 bits, and placeOf unpacks it. pushOtherValue reads, assign converts and
 * writes, and copyStorage and clearStorage handle whole pieces of storage, part by part where
 * something in them is counted. A cell that is read out has a reference of its own, and storing a
 * string or an object takes over the one that the value brings.
 */
#include "script/runtime/storage/place.h"

#include <algorithm>

#include "script/compiler/session/session.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

using Kind = DataType::Kind;

Cell locate(const Place& place, uint16_t typeWord) {
    if (place.owner) place.owner->ObjAddRef();
    // The upper half is the owner and the lower half the data: owner offset 0x20 and data offset
    // 0x34 give 0x2000000034.
    const uint64_t location = uint64_t(Far<Counted>::to(place.owner).offset) << 32 | arenaOffset(place.data);
    return Cell::with(ValType(typeWord), location, place.type->id);
}

/// Stores a pointer whose reference the slot takes over, and drops the one that it held.
void replaceCounted(char* slot, Counted* owned) {
    Counted* old = load<Far<Counted>>(slot).get();
    store(slot, Far<Counted>::to(owned));
    // Comes last because it may destroy the old object and whatever that holds; by then the slot
    // has its new pointer.
    if (old) old->ObjRelease();
}

// The new string must come with its own reference, which keeps it alive when the slot already
// holds the same string.
void replaceString(char* slot, Str owned) {
    StrRelease(load<Str>(slot));
    store(slot, owned);
}

bool isNothing(const Cell& value) {
    return value.isObject() ? !value.object : value.type() <= ValType::null;
}

void assignVariant(Cell& variable, Value value) {
    if (value->isObject() && !value->object) value = Value();
    if (value->type() > ValType::string) raise(Error::typeMismatch);
    value->typeWord &= ~(cellFlag::variant | cellFlag::byValueMark);
    replace(variable, value.take());
}

void assignObject(const Place& place, Value value) {
    if (isNothing(*value)) return replaceCounted(place.data, nullptr);
    if (!value->isObject() || !objectOf(*value)->isA(*place.type)) {
        // A mismatch still empties the variable, whereas a record or a VARIANT keeps its old
        // value.
        replaceCounted(place.data, nullptr);
        raise(Error::typeMismatch);
    }
    replaceCounted(place.data, value.take().object.get());
}

void assignRecord(Session& session, const Place& place, const Cell& value) {
    const Place source = placeOf(session, value);
    if (source.type != place.type) raise(Error::typeMismatch);
    copyStorage(place.data, source.data, *place.type);
}

}  // namespace

// Adds no reference to the owner, so the place must not outlive the cell unless something else
// holds the owner.
Place placeOf(Session& session, const Cell& cell) {
    if (!hasPlace(cell)) raise(Error::typeMismatch);
    return {&*cell.location.storage, &session.types[cell.declaration], cell.location.owner.get()};
}

Cell pushOtherValue(Session& session, const Place& place) {
    const ValType type = place.type->cellType();
    switch (place.type->kind) {
    case Kind::variant: return retained(place.variant()).asVariant();
    case Kind::integer: return Cell::with(type, load<int16_t>(place.data));
    case Kind::longInteger:
    // A SINGLE moves as its bit pattern, with no conversion, and so does a DOUBLE below.
    case Kind::single: return Cell::with(type, load<int32_t>(place.data));
    case Kind::doubleReal:
    case Kind::currency: return Cell::with(type, load<int64_t>(place.data));
    case Kind::string: return Cell::ofString(StrAddRef(load<Str>(place.data)));
    case Kind::fixedString: return session.newString({place.data, place.type->size});
    // A record is not copied here: the cell refers to its storage and keeps the owner alive, and
    // assignRecord copies from there.
    case Kind::record: return locate(place, uint16_t(type));
    case Kind::scriptObject:
    case Kind::hostObject: return retained(Cell::with(type, load<Far<Counted>>(place.data)));
    default: return VarPushReference(place);
    }
}

Cell valueOf(Session& session, const Cell& cell) {
    if (cell.type() == ValType::memberReference) return ObjMemberResolve(cell);
    return cell.isReference() ? VarPushValue(session, placeOf(session, cell)) : retained(cell);
}

Cell& dereference(Session& session, Cell& cell) {
    // The value gets its own reference before the old cell lets go of the storage it came from.
    if (cell.isReference()) replace(cell, valueOf(session, cell));
    return cell;
}

void assign(Session& session, const Place& place, Value value) {
    const DataType& type = *place.type;
    // Converts before anything is written, so a failed conversion leaves the variable as it was.
    if (type.kind >= Kind::integer && type.kind <= Kind::fixedString && value->type() != type.cellType())
        ValToType(session, *value, type.cellType());

    switch (type.kind) {
    case Kind::variant: return assignVariant(place.variant(), std::move(value));
    case Kind::integer: return store(place.data, value->integer);
    case Kind::longInteger:
    case Kind::single: return store(place.data, value->longInteger);
    case Kind::doubleReal:
    case Kind::currency: return store(place.data, value->currency);
    case Kind::string: return replaceString(place.data, value.take().string);
    case Kind::fixedString:
        // Longer text is cut and shorter text padded: "AB" in a size of 5 is followed by three
        // spaces.
        std::fill(place.data + value->text().copy(place.data, type.size), place.data + type.size, ' ');
        return;
    case Kind::record: return assignRecord(session, place, *value);
    case Kind::scriptObject:
    case Kind::hostObject: return assignObject(place, std::move(value));
    default: raise(Error::typeMismatch);
    }
}

void OpAssign(Session& session, const Cell& reference, Value value) {
    if (reference.type() == ValType::memberReference)
        ObjMemberSet(reference, *value);
    else
        assign(session, placeOf(session, reference), std::move(value));
}

// Releases what the storage holds and leaves it valid and empty, ready for a new value or another
// clearing.
void clearStorage(char* data, const DataType& type) {
    if (type.plain) {
        std::memset(data, 0, type.size);
        return;
    }
    switch (type.kind) {
    case Kind::string: return replaceString(data, {});
    case Kind::record:
    case Kind::instance:
        for (const DataType::Member& member : type.members) clearStorage(data + member.offset, *member.type);
        return;
    case Kind::fixedArray:
        for (size_t offset = 0; offset < type.size; offset += type.element->size)
            clearStorage(data + offset, *type.element);
        return;
    case Kind::variant:
    case Kind::forState:
    case Kind::forAllState:
        // The state of a loop is a row of cells.
        for (Cell& cell : std::span(reinterpret_cast<Cell*>(data), type.size / sizeof(Cell))) replace(cell, {});
        return;
    // Objects, dynamic arrays and lists are each one counted pointer.
    default: return replaceCounted(data, nullptr);
    }
}

// The target must already hold valid values, zero-filled ones included, since counted ones are
// released as they are overwritten.
void copyStorage(char* target, const char* source, const DataType& type) {
    if (type.plain) {
        std::memmove(target, source, type.size);
        return;
    }
    switch (type.kind) {
    case Kind::variant:
        return replace(*reinterpret_cast<Cell*>(target), retained(*reinterpret_cast<const Cell*>(source)));
    case Kind::string: return replaceString(target, StrAddRef(load<Str>(source)));
    case Kind::record:
        for (const DataType::Member& member : type.members)
            copyStorage(target + member.offset, source + member.offset, *member.type);
        return;
    case Kind::fixedArray:
        for (size_t offset = 0; offset < type.size; offset += type.element->size)
            copyStorage(target + offset, source + offset, *type.element);
        return;
    case Kind::scriptObject:
    case Kind::hostObject: return replaceCounted(target, Ref<Counted>(load<Far<Counted>>(source).get()).take());
    default: raise(Error::opcodeNotImplemented);
    }
}

}  // namespace vss
