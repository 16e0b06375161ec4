#pragma once

// The operators work in place: each leaves its result in the left or only operand, and may convert the right one.
// The caller still owns both cells, also after an error.

#include "script/runtime/value/cell.h"

namespace vss {

class Session;

// Each of these lists is in the order of the opcodes.
enum class Arithmetic { add, subtract, multiply, divide };
enum class Comparison { less, lessOrEqual, equal, greaterOrEqual, greater, notEqual };
enum class Logical { implies, equivalent, exclusiveOr, inclusiveOr, conjunction };
enum class WholePart { floor, truncate, fraction };

/// For operands of one type, where a result that does not fit that type is an error.
void OpArithmetic(Session& session, Arithmetic operation, Cell& left, Cell& right);
/// For operands of any types, where a result that does not fit gets a wider type.
void OpVariantArithmetic(Session& session, Arithmetic operation, Cell& left, Cell& right);
void OpIntDivide(Session& session, Cell& left, Cell& right);
void OpMod(Session& session, Cell& left, Cell& right);
void OpPower(Session& session, Cell& left, Cell& right);
void OpConcat(Session& session, Cell& left, Cell& right);

void OpNegate(Session& session, Cell& operand);
void OpAbsolute(Session& session, Cell& operand);
void OpIntFix(Session& session, WholePart part, Cell& operand);
bool OpIsNegative(const Cell& number);

void OpNot(Session& session, Cell& operand);
void OpLogical(Session& session, Logical operation, Cell& left, Cell& right);

namespace order {
constexpr unsigned less = 1;
constexpr unsigned equal = 2;
constexpr unsigned greater = 4;
/// With less or greater, or alone for two objects.
constexpr unsigned unequal = 8;
}  // namespace order

/// The order bits of two values, which are first brought to one type; 0 when either is NULL.
unsigned OpCompare(Session& session, Cell& left, Cell& right, bool ignoreCase);
/// Leaves TRUE, FALSE or NULL.
void OpComparison(Session& session, Comparison comparison, Cell& left, Cell& right, bool ignoreCase);
void OpLike(Session& session, Cell& text, Cell& pattern, bool ignoreCase);

/// Whether either operand is NULL, which then becomes the result.
inline bool propagatesNull(Cell& left, const Cell& right) {
    if (left.type() != ValType::null && right.type() != ValType::null) return false;
    replace(left, Cell::ofNull().asVariant());
    return true;
}

/// Puts a result in the place of the left operand. It counts as a VARIANT when either operand does.
inline void setResult(Cell& left, const Cell& right, const Cell& result) {
    replace(left, left.isVariant() || right.isVariant() ? result.asVariant() : result);
}

}  // namespace vss
