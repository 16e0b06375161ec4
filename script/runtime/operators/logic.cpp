/*
 * Carries out the script language's bitwise logical operators on cells, in place. An operand that
 * is not NULL is converted to LONG first; then all 32 bits are combined or, with one NULL, the
 * known operand decides whether the result is settled without the other.
 */
#include "script/compiler/session/errors.h"
#include "script/runtime/operators/operators.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

int32_t apply(Logical operation, int32_t left, int32_t right) {
    switch (operation) {
    case Logical::implies: return ~left | right;
    case Logical::equivalent: return ~(left ^ right);
    case Logical::exclusiveOr: return left ^ right;
    case Logical::inclusiveOr: return left | right;
    default: return left & right;
    }
}

/// The result when exactly one operand is NULL: the other decides it, or it is NULL.
Cell applyWithNull(Logical operation, int32_t known, bool knownIsLeft) {
    // Any set bit counts as true, and OR gives back the known value itself: 5 OR NULL is 5, 0 OR
    // NULL is NULL, and 0 AND NULL is 0.
    const bool isTrue = known != 0;
    switch (operation) {
    case Logical::conjunction: return isTrue ? Cell::ofNull() : Cell::ofLong(0);
    case Logical::inclusiveOr: return isTrue ? Cell::ofLong(known) : Cell::ofNull();
    case Logical::implies:
        if (knownIsLeft) return isTrue ? Cell::ofNull() : Cell::ofLong(-1);
        return isTrue ? Cell::ofLong(known) : Cell::ofNull();
    default: return Cell::ofNull();
    }
}

}  // namespace

void OpNot(Session& session, Cell& operand) {
    if (operand.type() == ValType::null) return;
    const bool isTypedText = operand.type() == ValType::string && !operand.isVariant();
    if (isTypedText || operand.type() == ValType::currency || operand.type() == ValType::date)
        raise(Error::typeMismatch);
    ValToType(session, operand, ValType::longInteger);
    // All bits flip, so NOT -1 is 0 but NOT 5 is -6, which still counts as true.
    operand.longInteger = ~operand.longInteger;
}

// An error in converting the right operand leaves the left one already a LONG.
void OpLogical(Session& session, Logical operation, Cell& left, Cell& right) {
    const bool hasLeft = left.type() != ValType::null;
    const bool hasRight = right.type() != ValType::null;
    if (hasLeft) ValToType(session, left, ValType::longInteger);
    if (hasRight) ValToType(session, right, ValType::longInteger);
    if (hasLeft && hasRight)
        setResult(left, right, Cell::ofLong(apply(operation, left.longInteger, right.longInteger)));
    else if (hasLeft || hasRight)
        left = applyWithNull(operation, (hasLeft ? left : right).longInteger, hasLeft).asVariant();
    else
        left = left.asVariant();
}

}  // namespace vss
