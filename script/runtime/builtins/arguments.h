#pragma once

// Reading the arguments of a built-in. Each converts its cell in place, since a host may have supplied any type.

#include <cstdint>
#include <string_view>

#include "script/compiler/session/session.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/context.h"
#include "script/runtime/value/conversion.h"

namespace vss {

inline const Cell& converted(Context& context, Cell& cell, ValType type) {
    if (cell.type() != type) ValToType(context.session, cell, type);
    return cell;
}

inline int16_t integerOf(Context& context, Cell& cell) {
    return converted(context, cell, ValType::integer).integer;
}

inline int32_t longOf(Context& context, Cell& cell) {
    return converted(context, cell, ValType::longInteger).longInteger;
}

inline double doubleOf(Context& context, Cell& cell) {
    return converted(context, cell, ValType::doubleReal).real;
}

/// A NUL follows the text.
inline std::string_view textOf(Context& context, Cell& cell) {
    return converted(context, cell, ValType::string).text();
}

inline bool isOmitted(const Cell& cell) {
    return cell.type() == ValType::empty;
}

inline bool isNull(const Cell& cell) {
    return cell.type() == ValType::null;
}

/// Raises an error, by default "Illegal function call", unless the condition holds.
inline void require(bool condition, Error otherwise = Error::illegalFunctionCall) {
    if (!condition) raise(otherwise);
}

inline int32_t longBetween(Context& context, Cell& cell, int32_t least, int32_t most) {
    const int32_t value = longOf(context, cell);
    require(value >= least && value <= most);
    return value;
}

}  // namespace vss
