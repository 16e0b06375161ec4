/*
 * Builds the session's table of types, in which equal descriptions share one object, so that types
 * can be compared by address. intern turns a description into a text signature, looks that up, and
 * only for a new one works out the id, the plain flag and the reference word. These draw on the
 * element and member types, which must therefore have come from the same table before.
 */
#include "script/runtime/storage/data_type.h"

#include <algorithm>

#include "script/compiler/session/errors.h"

namespace vss {
namespace {

using Kind = DataType::Kind;

// Names other types by their ids, which are unique in the table. A fixed array of ten LONGs from
// 0, 40 bytes in size, gives "12 40 2 -1 1 0 10 ".
std::string signatureOf(const DataType& type) {
    std::string text;
    const auto add = [&](int64_t number) { text += std::to_string(number) + ' '; };
    add(int(type.kind));
    add(type.size);
    add(type.element ? type.element->id : -1);
    add(type.parent ? type.parent->id : -1);
    add(int64_t(type.bounds.size() + type.members.size()));
    for (const Dimension& dimension : type.bounds) {
        add(dimension.lower);
        add(dimension.extent);
    }
    for (const DataType::Member& member : type.members) {
        add(member.offset);
        add(member.type->id);
    }
    // The name goes last, after numbers whose count is known, so its text cannot be mistaken for
    // one of them.
    return text + type.name;
}

bool isPlain(const DataType& type) {
    switch (type.kind) {
    case Kind::fixedString: return true;
    case Kind::fixedArray: return type.element->plain;
    case Kind::record:
    case Kind::instance:
        return std::all_of(type.members.begin(), type.members.end(), [](const auto& m) { return m.type->plain; });
    default: return type.isScalarNumber();
    }
}

uint16_t typeWordOf(const DataType& type) {
    switch (type.kind) {
    case Kind::variant: return cellFlag::variant;
    case Kind::integer: return uint16_t(ValType::integer);
    case Kind::longInteger: return uint16_t(ValType::longInteger);
    case Kind::single: return uint16_t(ValType::single);
    case Kind::doubleReal: return uint16_t(ValType::doubleReal);
    case Kind::currency: return uint16_t(ValType::currency);
    case Kind::string: return uint16_t(ValType::string);
    case Kind::fixedString: return cellFlag::fixed | uint16_t(ValType::string);
    case Kind::record: return uint16_t(ValType::record);
    case Kind::scriptObject: return uint16_t(ValType::scriptObject);
    case Kind::hostObject: return uint16_t(ValType::hostObject);
    case Kind::fixedArray: return cellFlag::array | cellFlag::fixed | uint16_t(type.element->cellType());
    case Kind::dynamicArray: return cellFlag::array | uint16_t(type.element->cellType());
    case Kind::list: return cellFlag::list | uint16_t(type.element->cellType());
    default: return 0;
    }
}

}  // namespace

// The order must be that of Kind, since basic() uses the kind as an index: STRING is kind 6 and
// gets id 6.
TypeTable::TypeTable() {
    intern({Kind::variant, sizeof(Cell)});
    intern({Kind::integer, sizeof(int16_t)});
    intern({Kind::longInteger, sizeof(int32_t)});
    intern({Kind::single, sizeof(float)});
    intern({Kind::doubleReal, sizeof(double)});
    intern({Kind::currency, sizeof(int64_t)});
    intern({Kind::string, sizeof(Str)});
}

const DataType& TypeTable::intern(DataType description) {
    std::string signature = signatureOf(description);
    if (const auto known = bySignature.find(signature); known != bySignature.end()) return known->second;
    // An id has 16 bits, so the table holds at most 65,536 types.
    if (byId.size() > UINT16_MAX) raise(Error::outOfMemory);

    description.id = uint16_t(byId.size());
    description.plain = isPlain(description);
    description.referenceWord = cellFlag::reference | typeWordOf(description);
    // Growing the map does not move its entries, so the addresses in byId stay valid.
    const DataType& added = bySignature.emplace(std::move(signature), std::move(description)).first->second;
    byId.push_back(&added);
    return added;
}

}  // namespace vss
