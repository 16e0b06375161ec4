#pragma once

#include <cstdint>

#include "script/compiler/module/symbols.h"
#include "script/runtime/value/cell.h"

namespace vss {

/// The type of a name or an expression: a declared-type word and the detail that goes with it.
struct Type {
    uint16_t word = declared::variant;
    uint16_t detail = 0;

    constexpr Type(uint16_t word = declared::variant, uint16_t detail = 0) : word(word), detail(detail) {}
    explicit Type(const SymbolRecord& record) : word(record.type & ~declared::byValueBit), detail(record.typeDetail) {}
    bool operator==(const Type&) const = default;

    /// The type of a constant.
    static Type ofCell(ValType type) {
        if (type == ValType::string) return declared::string;
        return isNumber(type) && type != ValType::date ? static_cast<uint16_t>(type) - 1 : declared::variant;
    }
    /// For a scalar; EMPTY stands for VARIANT.
    ValType cellType() const {
        return isString() ? ValType::string : isVariant() ? ValType::empty : static_cast<ValType>(word + 1);
    }

    uint16_t base() const { return declared::base(word); }
    Type element() const { return {declared::element(word), detail}; }
    /// What reading a variable of this type gives.
    Type value() const { return isString() ? declared::string : *this; }

    bool isArray() const { return word & declared::arrayBit; }
    bool isList() const { return word & declared::listBit; }
    bool isContainer() const { return isArray() || isList(); }

    // A container is none of these.
    bool isVariant() const { return word == declared::variant; }
    bool isNumeric() const { return word >= declared::integer && word <= declared::currency; }
    bool isFixedString() const { return word == declared::fixedString; }
    bool isString() const { return word == declared::string || isFixedString(); }
    bool isScalar() const { return isVariant() || isNumeric() || isString(); }
    bool isRecord() const { return word == declared::record; }
    bool isHostObject() const { return word == declared::hostObject; }
    bool isObject() const { return isHostObject() || word == declared::scriptObject; }
    bool isAny() const { return word == declared::any; }
    /// The type of NOTHING, and the result of a SUB.
    bool isNoValue() const { return word == declared::noValue; }

    /// Scalars convert, except between a number and a string.
    bool convertsTo(Type other) const {
        return isScalar() && other.isScalar() && (isVariant() || other.isVariant() || isString() == other.isString());
    }
};

}  // namespace vss
