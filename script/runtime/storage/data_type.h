#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/compiler/module/symbols.h"
#include "script/runtime/value/cell.h"

namespace vss {

using Dimension = ArrayBounds::Dimension;

/// How a piece of storage is laid out. Types belong to the session and not to a module, and equal types are the same
/// object, so values outlive the modules that declared their types. Zero-filled storage is valid for every type.
struct DataType {
    /// The first seven are in the order of the declared base types.
    enum class Kind : uint8_t {
        variant,
        integer,
        longInteger,
        single,
        doubleReal,
        currency,
        string,
        fixedString,
        record,
        instance,  ///< The members of a script object.
        scriptObject,
        hostObject,
        fixedArray,
        dynamicArray,
        list,
        forState,
        forAllState,
    };

    struct Member {
        uint32_t offset;
        const DataType* type;
        bool operator==(const Member&) const = default;
    };

    Kind kind;
    uint32_t size = 0;
    /// Of a TYPE or a class.
    std::string name;
    /// Of an array or a list.
    const DataType* element = nullptr;
    /// Of an instance whose class has a parent.
    const DataType* parent = nullptr;
    /// Of a fixed array.
    std::vector<Dimension> bounds;
    /// Of a record or an instance, the parents' included, in declaration order.
    std::vector<Member> members;

    // The table fills in the rest.
    uint16_t id = 0;
    /// Whether the storage holds nothing that is counted.
    bool plain = false;
    /// The type word of a reference to such storage.
    uint16_t referenceWord = 0;

    /// The type of the cell that a value of this type is read into; that of the elements for an array or a list.
    ValType cellType() const { return ValType(referenceWord & 0xFF); }
    bool isScalarNumber() const { return kind >= Kind::integer && kind <= Kind::currency; }
    bool isObject() const { return kind == Kind::scriptObject || kind == Kind::hostObject; }
    bool isArray() const { return kind == Kind::fixedArray || kind == Kind::dynamicArray; }
};

class TypeTable {
public:
    TypeTable();

    const DataType& operator[](uint16_t id) const { return *byId[id]; }
    size_t size() const { return byId.size(); }
    /// VARIANT to STRING.
    const DataType& basic(DataType::Kind kind) const { return *byId[size_t(kind)]; }
    /// The session's one type that equals the description.
    const DataType& intern(DataType description);

private:
    std::unordered_map<std::string, DataType> bySignature;
    std::vector<const DataType*> byId;
};

}  // namespace vss
