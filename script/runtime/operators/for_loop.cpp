/*
 * Drives a FOR loop whose operands are the counter, the start, the end and the step. ForInit
 * stores the start value and keeps the rest, ForNext adds the step, and both let goesOn decide
 * about the next round. The counter is kept as a reference and read anew each time, so changes
 * made in the body count.
 */
#include "script/runtime/operators/for_loop.h"

#include "script/compiler/session/errors.h"
#include "script/runtime/operators/operators.h"
#include "script/runtime/storage/place.h"
#include "script/runtime/value/conversion.h"

namespace vss {

bool ForState::ForInit(Session& session, std::span<Cell, 4> operands) {
    const Place place = placeOf(session, operands[0]);
    for (Cell& bound : operands.subspan<1>())
        if (!isNumber(bound.type())) ValToType(session, bound, ValType::doubleReal);
    // End and step take the counter's type once, before the first round; assign deals with the
    // start value.
    if (place.type->isScalarNumber())
        for (Cell& bound : operands.subspan<2>()) ValCoerceNumeric(bound, place.type->cellType());

    assign(session, place, Value(operands[1]));
    replace(counter, retained(operands[0]));
    end = operands[2];
    step = operands[3];
    return goesOn(session);
}

bool ForState::ForNext(Session& session) {
    if (!counter.isReference() || step.type() == ValType::empty) raise(Error::forNotInitialized);
    const Place place = placeOf(session, counter);
    Value value(VarPushValue(session, place));
    Value increment(step);
    (value->isVariant() ? OpVariantArithmetic : OpArithmetic)(session, Arithmetic::add, *value, *increment);
    assign(session, place, std::move(value));
    return goesOn(session);
}

bool ForState::goesOn(Session& session) {
    Value value(valueOf(session, counter));
    Value limit(end);
    const unsigned found = OpCompare(session, *value, *limit, false);
    // With a step of 1 the loop goes on while the counter is less than or equal to the end, with
    // -1 while it is greater or equal. A step of 0 counts as upward.
    if (found & (order::equal | (OpIsNegative(step) ? order::greater : order::less))) return true;
    release(counter);
    release(step);
    return false;
}

}  // namespace vss
