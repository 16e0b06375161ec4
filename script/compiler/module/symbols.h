#pragma once

// The records of a module's symbol area. They hold no pointers, only 16-bit offsets (0 for none), and a module file
// carries them as they are. What a run learns about them, such as bound names, is kept outside the area.
//
// A name of another module is imported as a whole copy of its records (see linker.h), so every offset in a record or
// in the byte code is one of the same module.

#include <array>
#include <cstdint>

#include "script/compiler/module/declared_type.h"
#include "script/compiler/strings/name_pool.h"

namespace vss {

using SymbolOffset = uint16_t;

constexpr int mostDimensions = 8;
constexpr int mostParameters = 31;
/// How deep TYPEs may lie in each other, and how many parents a class may have.
constexpr int deepestNesting = 256;
constexpr uint16_t forStateSize = 36;
constexpr uint16_t forAllStateSize = 24;

enum class SymbolKind : uint8_t {
    variable = 3,       ///< VariableRecord
    constant = 4,       ///< ConstantRecord
    alias = 5,          ///< VariableRecord: the element's type, and storage of forAllStateSize bytes
    function = 7,       ///< ProcedureRecord
    sub = 8,            ///< ProcedureRecord
    property = 9,       ///< PropertyRecord
    type = 10,          ///< ClassRecord
    scriptClass = 11,   ///< ClassRecord
    external = 15,      ///< ExternalRecord: registered by the host, or DECLAREd from a library
    hostClass = 16,     ///< ClassRecord
    hostProperty = 17,  ///< HostPropertyRecord
    hostMethod = 18,    ///< ExternalRecord
    event = 19,         ///< ExternalRecord
};

/// Whether a record of this kind is a ClassRecord.
constexpr bool isClassKind(SymbolKind kind) {
    return kind == SymbolKind::type || kind == SymbolKind::scriptClass || kind == SymbolKind::hostClass;
}

namespace symbolFlag {
constexpr uint8_t parameter = 0x01;
/// Forward declared, or not yet defined.
constexpr uint8_t forward = 0x04;
/// Registered by the host with its class flag 1.
constexpr uint8_t marked = 0x08;
constexpr uint8_t isPublic = 0x10;
constexpr uint8_t isStatic = 0x20;
/// The copy of a record of another module.
constexpr uint8_t imported = 0x40;
}  // namespace symbolFlag

struct ScopeTable {
    struct Chain {
        SymbolOffset first;
        SymbolOffset last;
    };
    uint16_t count;
    Chain inOrder;
    std::array<Chain, 13> buckets;
};

struct SymbolRecord {
    SymbolKind kind;
    uint8_t flags;
    SymbolOffset next;
    SymbolOffset nextInBucket;
    NameOffset name;
    /// A declared-type word. For a procedure that of its result, declared::noValue for a SUB.
    uint16_t type;
    /// The TYPE or class that the type names, or the length of a fixed string.
    uint16_t typeDetail;
    /// The TYPE, class or procedure in which the name is declared; 0 at module level. Both halves of a property have
    /// the property's owner.
    SymbolOffset owner;
    /// For an imported record, the UseEntry of the module that provides it; 0 when the host registered it.
    SymbolOffset origin;

    bool has(uint8_t flag) const { return flags & flag; }
};

/// STATIC variables, and the hidden variables of module-level code, have module storage.
enum class Storage : uint8_t { module = 0, argument = 1, local = 2, member = 3 };

/// A hidden variable needs no name and no place in a scope.
struct VariableRecord : SymbolRecord {
    Storage storage;
    /// The number of subscripts that the code gives an array; 0 while a dynamic array has not been used.
    uint8_t dimensions;
    /// Bytes into the module's data, the locals or the instance. For an argument the index of its cell: the result of
    /// a FUNCTION or PROPERTY GET is the argument 0 (without the parameter flag), and the parameters follow it.
    uint16_t offset;
    /// The ArrayBounds of an array declared with bounds; 0 for a dynamic array or an array parameter.
    SymbolOffset bounds;
};

struct ArrayBounds {
    struct Dimension {
        int16_t lower;
        uint16_t extent;
        bool operator==(const Dimension&) const = default;
    };
    std::array<Dimension, mostDimensions> dimensions;
};

/// The operand of Opcode::pushConstant is the offset of such a cell: a value of type EMPTY to DATE.
struct ConstantCell {
    std::array<uint8_t, 12> bytes;
};

struct ConstantRecord : SymbolRecord {
    /// The value, unless the constant is a string. It lies constantCellOffset bytes into the record.
    ConstantCell cell;
    /// The text of a string constant; 0 for any other.
    NameOffset text;
};
constexpr uint16_t constantCellOffset = sizeof(SymbolRecord);

/// What every callable has. The parameters are VariableRecords that follow each other by `next`. Neither the result
/// nor the object of a method is among them.
struct SignatureRecord : SymbolRecord {
    SymbolOffset firstParameter;
    uint16_t parameterCount;

    bool hasResult() const { return declared::base(type) != declared::noValue; }
};

struct ProcedureRecord : SignatureRecord {
    /// The result, the parameters and the locals.
    ScopeTable scope;
    /// The position of the first instruction. It stays 0 until the whole body has been generated.
    uint16_t entry;
    uint16_t localsSize;
    /// The compiler's count of the cells that expressions need.
    uint16_t stackDepth;
};

/// The halves bear the property's name and are in no scope. The getter is a function without parameters; the setter
/// is a sub with one BYVAL parameter. Call opcodes name the half.
struct PropertyRecord : SymbolRecord {
    SymbolOffset getter;
    SymbolOffset setter;
};

enum class CallingType : uint8_t { host = 0, leftToRight = 1, rightToLeft = 2, variadic = 3, argumentArrays = 4 };

struct ExternalRecord : SignatureRecord {
    /// DECLARE gives CallingType::leftToRight.
    CallingType callingType;
    uint8_t byOrdinal;
    /// A LibraryRecord.
    SymbolOffset library;
    /// The exported name, in its own case.
    NameOffset alias;
    /// The host's id of the procedure, method or event, or the ordinal of the entry.
    uint16_t idLow;
    uint16_t idHigh;

    uint32_t id() const { return uint32_t(idHigh) << 16 | idLow; }
};

struct HostPropertyRecord : SymbolRecord {
    uint16_t id;
};

struct ClassRecord : SymbolRecord {
    ScopeTable members;
    SymbolOffset parent;
    /// The bytes of a record or instance, those of the parents included.
    uint16_t size;
    /// SUB NEW, or the special member of a host class.
    SymbolOffset constructor;
    SymbolOffset destructor;
    /// The rest is for host classes. Events follow each other by `next`.
    SymbolOffset firstEvent;
    uint16_t classId;
};

struct LibraryRecord {
    SymbolOffset next;
    NameOffset name;
};

/// A module that a USE statement names, or that imported names come from.
struct UseEntry {
    SymbolOffset next;
    NameOffset name;
};

static_assert(sizeof(ScopeTable) == 58 && sizeof(SymbolRecord) == 16 && sizeof(VariableRecord) == 22);

}  // namespace vss
