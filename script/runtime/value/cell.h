#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "script/compiler/strings/script_string.h"
#include "script/runtime/value/counted.h"

namespace vss {

/// The data type of a cell: the low byte of its type word, and the reference flag, so that no reference can be taken
/// for a value.
enum class ValType : uint16_t {
    empty = 0,
    null = 1,
    integer = 2,
    longInteger = 3,
    single = 4,
    doubleReal = 5,
    currency = 6,
    date = 7,
    string = 8,
    hostHandle = 32,
    record = 33,
    scriptObject = 34,
    hostObject = 35,
    tab = 38,
    spc = 39,
    printZone = 40,
    /// A property of a host object.
    memberReference = 0x4024,
};

/// The high byte of a cell's type word.
namespace cellFlag {
constexpr uint16_t variant = 0x8000;
constexpr uint16_t reference = 0x4000;
constexpr uint16_t array = 0x2000;
/// A fixed-length string, or an array declared with bounds.
constexpr uint16_t fixed = 0x1000;
constexpr uint16_t list = 0x0800;
constexpr uint16_t byValueMark = 0x0400;
constexpr uint16_t hostHeld = 0x0100;
}  // namespace cellFlag

constexpr bool isNumber(ValType type) {
    return type >= ValType::integer && type <= ValType::date;
}

/// Where a reference or a TYPE instance points, and the counted block that keeps that storage alive, if any.
struct [[gnu::packed]] Location {
    Far<char> storage;
    Far<Counted> owner;
};

/// One script value, laid out as TAG_VSSVALUE. A cell is plain data: copying it counts no reference. Value is the
/// owning form. A VARIANT variable holds only the types EMPTY to STRING.
struct [[gnu::packed]] Cell {
    union [[gnu::packed]] {
        int64_t currency;
        int16_t integer;
        int32_t longInteger;
        float single;
        /// DOUBLE and DATE.
        double real;
        Str string;
        uint32_t hostHandle;
        Far<Counted> object;
        Location location;
    };
    /// The DataType of a reference or a TYPE instance; the record of a host object's property.
    uint16_t declaration;
    uint16_t typeWord;

    ValType type() const { return ValType(typeWord & (cellFlag::reference | 0xFF)); }
    bool has(uint16_t flag) const { return typeWord & flag; }
    bool isVariant() const { return has(cellFlag::variant); }
    bool isReference() const { return has(cellFlag::reference); }
    bool isObject() const { return type() == ValType::scriptObject || type() == ValType::hostObject; }
    /// The text of a STRING; empty for any other cell.
    std::string_view text() const { return type() == ValType::string ? string.view() : std::string_view(); }

    /// Changes the data type and keeps the variant flag.
    void retype(ValType type) { typeWord = (typeWord & cellFlag::variant) | uint16_t(type); }
    Cell asVariant() const { return make(currency, typeWord | cellFlag::variant, declaration); }

    /// A zero, an empty string or Nothing.
    static Cell of(ValType type) { return make(0, uint16_t(type)); }
    static Cell ofNull() { return of(ValType::null); }
    static Cell ofInteger(int16_t value) { return with(ValType::integer, value); }
    static Cell ofBoolean(bool value) { return ofInteger(value ? -1 : 0); }
    static Cell ofLong(int32_t value) { return with(ValType::longInteger, value); }
    static Cell ofSingle(float value) { return with(ValType::single, value); }
    static Cell ofDouble(double value) { return with(ValType::doubleReal, value); }
    static Cell ofCurrency(int64_t tenThousandths) { return with(ValType::currency, tenThousandths); }
    static Cell ofDate(double serial) { return with(ValType::date, serial); }
    /// Takes over the caller's reference.
    static Cell ofString(Str string) { return with(ValType::string, string); }

    template <class T>
    static Cell with(ValType type, T value, uint16_t declaration = 0) {
        int64_t bytes = 0;
        std::memcpy(&bytes, &value, sizeof value);
        return make(bytes, uint16_t(type), declaration);
    }

private:
    /// Writes the cell in the two pieces in which it is copied. Reading a piece that has just been written in parts
    /// stalls the processor.
    static Cell make(int64_t bytes, uint16_t typeWord, uint16_t declaration = 0) {
        struct [[gnu::packed]] Pieces {
            int64_t bytes;
            uint32_t words;
        };
        return std::bit_cast<Cell>(Pieces{bytes, uint32_t(typeWord) << 16 | declaration});
    }
};
static_assert(sizeof(Cell) == 12);

/// The counted block that a reference, a TYPE instance or an object holds on to; null for other cells.
inline Counted* heldBy(const Cell& cell) {
    if (cell.isReference() || cell.type() == ValType::record) return cell.location.owner.get();
    return cell.isObject() ? cell.object.get() : nullptr;
}

/// A copy that holds references of its own.
inline Cell retained(const Cell& cell) {
    if (cell.type() == ValType::string)
        StrAddRef(cell.string);
    else if (Counted* held = heldBy(cell))
        held->ObjAddRef();
    return cell;
}

/// Drops what the cell holds and leaves it EMPTY.
inline void release(Cell& cell) {
    if (cell.type() == ValType::string)
        StrRelease(cell.string);
    else if (Counted* held = heldBy(cell))
        held->ObjRelease();
    cell.typeWord = 0;
}

/// Releases the cell and moves another into its place.
inline void replace(Cell& cell, const Cell& owned) {
    release(cell);
    cell = owned;
}

/// A cell that releases what it holds.
class Value {
public:
    Value() = default;
    /// Takes over the cell's references.
    explicit Value(const Cell& owned) : cell(owned) {}
    Value(Value&& other) noexcept : cell(other.take()) {}
    Value& operator=(Value&& other) noexcept {
        replace(cell, other.take());
        return *this;
    }
    ~Value() { release(cell); }

    Cell& operator*() { return cell; }
    const Cell& operator*() const { return cell; }
    Cell* operator->() { return &cell; }
    const Cell* operator->() const { return &cell; }
    /// Hands the references over to the caller.
    Cell take() { return std::exchange(cell, Cell{}); }

private:
    Cell cell{};
};

}  // namespace vss
