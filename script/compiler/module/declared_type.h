#pragma once

#include <cstdint>

/// The declared-type word of variables, parameters and results: a base type in the low four bits, and flags.
namespace vss::declared {

constexpr uint16_t variant = 0;
constexpr uint16_t integer = 1;
constexpr uint16_t longInteger = 2;
constexpr uint16_t single = 3;
constexpr uint16_t doubleReal = 4;
constexpr uint16_t currency = 5;
constexpr uint16_t string = 6;
/// The hidden variable of a FOR statement, forStateSize bytes.
constexpr uint16_t forState = 7;
constexpr uint16_t any = 8;
constexpr uint16_t object = 9;
/// The result of a SUB.
constexpr uint16_t noValue = 10;
constexpr uint16_t baseMask = 0x000F;

constexpr uint16_t recordBit = 0x0100;
constexpr uint16_t hostClassBit = 0x0200;
constexpr uint16_t scriptClassBit = 0x0400;
constexpr uint16_t byValueBit = 0x0800;
constexpr uint16_t fixedLengthBit = 0x1000;
constexpr uint16_t arrayBit = 0x2000;
constexpr uint16_t listBit = 0x4000;

constexpr uint16_t fixedString = fixedLengthBit | string;
constexpr uint16_t record = recordBit | object;
constexpr uint16_t hostObject = hostClassBit | object;
constexpr uint16_t scriptObject = scriptClassBit | object;

constexpr uint16_t base(uint16_t type) {
    return type & baseMask;
}
/// The type without the marks of a container or of a BYVAL parameter.
constexpr uint16_t element(uint16_t type) {
    return type & ~(arrayBit | listBit | byValueBit);
}
/// Whether the type's detail word is the symbol of a TYPE or a class.
constexpr bool namesSymbol(uint16_t type) {
    return type & (recordBit | hostClassBit | scriptClassBit);
}

}  // namespace vss::declared
