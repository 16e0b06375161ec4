/*
 * Translates the opcodes that work on values: constants, conversions, arithmetic, comparisons with
 * their jumps, and built-in operations. It keeps a model of the run-time stack, whose operands
 * carry a type when one is known. Constants stay in that model as operands, so a later instruction
 * can take one as its immediate. The methods that return bool answer false before touching the
 * stack, which leaves the opcode to another method. Typed steps are chosen when operand types
 * allow it, and generic steps otherwise.
 */
#include <cstring>

#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/runtime/builtins/builtin_info.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/control_steps.h"
#include "script/runtime/executor/value_steps.h"
#include "script/runtime/translator/translation.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

using Form = Operand::Form;

// The callers depend on opcodes being numbered in runs that match a value or another enumeration.
int distance(Opcode opcode, Opcode first) {
    return int(opcode) - int(first);
}

/// A whole number as a constant of the type that an operand byte names; type 0 is a VARIANT.
Cell typedConstant(int16_t number, uint8_t type) {
    Cell constant = Cell::ofInteger(number);
    if (ValType(type) == ValType::empty) return constant.asVariant();
    // The operand byte comes from the module, and coercion fails for a type that is not a number,
    // so a byte such as 8 (STRING) is refused here.
    requireSound(ValCoerceChecked(constant, ValType(type)));
    return constant;
}

Comparison negated(Comparison comparison) {
    // Indexed by the comparison's own number, so the order must follow the enumeration: entry 0,
    // for less, is greaterOrEqual.
    constexpr Comparison opposites[] = {Comparison::greaterOrEqual, Comparison::greater,     Comparison::notEqual,
                                        Comparison::less,           Comparison::lessOrEqual, Comparison::equal};
    return opposites[size_t(comparison)];
}

}  // namespace

bool Translation::constant() {
    const Opcode op = opcode();
    Cell value{};
    if (op == Opcode::pushConstant) {
        std::memcpy(&value, &module.at<ConstantCell>(wordOperand()), sizeof value);
        // Keeps the low byte and the variant flag. A reference or array flag from the file would
        // make later code treat the bytes as a location.
        value.typeWord &= cellFlag::variant | 0xFF;
        // Types above DATE hold handles or pointers, which bytes from a file cannot supply.
        requireSound(value.type() <= ValType::date);
    } else if (op < Opcode::pushNull || op > Opcode::typedWord) {
        // From here on each branch tests little more than an upper bound, so the branches must
        // stay in opcode order.
        return false;
    } else if (op <= Opcode::pushNullValue) {
        value = (op == Opcode::pushEmpty ? Cell{} : Cell::ofNull());
    } else if (op <= Opcode::integerOne) {
        value = Cell::ofInteger(int16_t(distance(op, Opcode::integerZero)));
    } else if (op <= Opcode::longOne) {
        value = Cell::ofLong(distance(op, Opcode::longZero));
    } else if (op <= Opcode::typedOne) {
        value = typedConstant(int16_t(distance(op, Opcode::typedZero)), byteOperand());
    } else if (op == Opcode::pushEmptyString) {
        value = Cell::of(ValType::string);
    } else if (op <= Opcode::typedByte) {
        // The signed cast extends the sign: byte 0xFF pushes -1. For typedByte the type follows in
        // the next byte.
        const auto number = int8_t(byteOperand());
        value = op == Opcode::integerByte ? Cell::ofInteger(number) : typedConstant(number, byteOperand(1));
    } else {
        const auto number = int16_t(wordOperand());
        value = op == Opcode::integerWord ? Cell::ofInteger(number) : typedConstant(number, byteOperand(2));
    }
    stack.pushConstant(value);
    return true;
}

void Translation::literal(std::string_view text) {
    // The routine owns the string, because the instruction keeps only its offset and counts no
    // reference.
    const Value& string = routine.literals.emplace_back(module.session.newString(text));
    stack.operate(literalStep(), 0, 1).immediate = string->string.text.offset;
}

bool Translation::typedConversion() {
    if (opcode() < Opcode::toInteger || opcode() > Opcode::toCurrency) return false;
    // The distance from toVariant is the ValType itself, so a distance of 5 means doubleReal.
    const auto type = ValType(distance(opcode(), Opcode::toVariant));
    Operand operand = stack.top();
    if (operand.type == type) return true;
    // A constant is converted now, on a copy. If that fails, as LONG 40000 to INTEGER does, the
    // conversion is left to a run-time step.
    if (operand.form == Form::constant && operand.type != ValType::empty && ValCoerceChecked(operand.constant, type)) {
        stack.pop();
        stack.pushConstant(operand.constant);
    } else if (const std::optional<Steps> steps = conversionStep(operand.type, type)) {
        const uint16_t source = stack.numberAt(0);
        stack.produce(*steps, 1, type).left = source;
    } else {
        stackOnly();
        // The generic step leaves a value of a known type, so later opcodes can still use typed
        // steps.
        if (hasTypedSteps(type)) stack.top().type = type;
    }
    return true;
}

bool Translation::typedArithmetic() {
    if (opcode() < Opcode::add || opcode() > Opcode::modulo) return false;
    const Operand right = stack.top();
    if (right.type == ValType::empty || stack.top(1).type != right.type) return false;
    // Only the right operand can be an immediate; a constant on the left is read through an offset
    // like any other number.
    const bool isImmediate = right.form == Form::constant;
    const std::optional<Steps> steps = arithmeticStep(opcode(), right.type, isImmediate);
    if (!steps) return false;

    const uint16_t leftOffset = stack.numberAt(1);
    const uint16_t rightOffset = isImmediate ? 0 : stack.numberAt(0);
    Instruction& instruction = stack.produce(*steps, 2, right.type);
    instruction.left = leftOffset;
    instruction.right = rightOffset;
    // The currency member spans all eight bytes of the union, so this copies a number of any type
    // unchanged.
    instruction.immediate = right.constant.currency;
    return true;
}

/// A comparison of two numbers of one type, and the conditional jump after it, become one instruction.
bool Translation::typedComparison() {
    if (opcode() < Opcode::less || opcode() > Opcode::variantNotEqual) return false;
    if (peek() != Opcode::jumpIfFalse && peek() != Opcode::jumpIfTrue) return false;
    // A depth of exactly 2 means that nothing else is on the stack when the jump is taken.
    if (stack.depth() != 2 || stack.top().type == ValType::empty || stack.top(1).type != stack.top().type) return false;
    // Both runs of comparison opcodes map to the same numbers. This must be worked out before
    // consumeNext makes the jump the current opcode.
    const auto comparison =
        Comparison(distance(opcode(), opcode() < Opcode::variantLess ? Opcode::less : Opcode::variantLess));
    consumeNext();
    branch(comparison);
    return true;
}

void Translation::conditionalJump() {
    if (stack.depth() == 1 && stack.top().type != ValType::empty) {
        // Tests a lone typed value against a zero of its own type. For jumpIfFalse, branch turns
        // notEqual into equal, so INTEGER 5 does not jump and 0 does.
        stack.pushConstant(Cell::of(stack.top().type));
        return branch(Comparison::notEqual);
    }
    stack.settle(stack.depth());
    stack.operate(controlStep(opcode()), 1, 0);
    jumpTo(target());
}

void Translation::branch(Comparison comparison) {
    const Operand right = stack.top();
    const bool isImmediate = right.form == Form::constant;
    const uint16_t leftOffset = stack.numberAt(1);
    const uint16_t rightOffset = isImmediate ? 0 : stack.numberAt(0);
    stack.pop(2);
    // The current opcode is the jump here. "Less" with jumpIfFalse becomes a jump on
    // greaterOrEqual.
    if (opcode() == Opcode::jumpIfFalse) comparison = negated(comparison);
    Instruction& instruction = stack.emit(branchStep(comparison, right.type, isImmediate));
    instruction.left = leftOffset;
    instruction.right = rightOffset;
    instruction.immediate = right.constant.currency;
    jumpTo(target());
}

void Translation::operation() {
    const uint8_t operand = byteOperand();
    if (opcode() == Opcode::printLine || opcode() == Opcode::printOpen) {
        stack.operate(printStep(opcode() == Opcode::printOpen), operand, 0).number = operand;
        return;
    }
    const bool isBuiltin = opcode() == Opcode::builtin;
    const auto calls = [&](BuiltinId id) { return isBuiltin && BuiltinId(operand) == id; };
    if (calls(BuiltinId::yield) || calls(BuiltinId::yieldFunction)) {
        stack.operate(yieldStep(), 0, 0);
        if (calls(BuiltinId::yieldFunction)) stack.pushConstant(Cell::ofInteger(0));
        return;
    }

    const Operation* operation = isBuiltin ? builtinOperation(operand) : fileOperation(operand);
    if (!operation) {
        // An unknown number raises an error only if the step is reached, not during translation.
        stack.operate(internalErrorStep(), 0, 0);
        return;
    }
    // Some file operations carry a second byte that counts extra items: one fixed argument and a
    // count of 3 take 4 cells.
    const size_t cells = operation->argumentCount + (!isBuiltin && hasItemCount(operand) ? byteOperand(1) : 0);
    Instruction& instruction = stack.operate(operationStep(), cells, operation->hasResult);
    instruction.table = operation;
    instruction.number = uint16_t(cells);
    if (calls(BuiltinId::sendKeys)) stack.operate(awaitKeysStep(), 0, 0);
}

void Translation::stackOnly() {
    const StackOperation operation = stackOperation(opcode()).value_or(StackOperation{internalErrorStep(), 0, 0});
    const bool hasOperand = instructionLength(module.code, current->first) > 1;
    // A number fixed by the table wins. The length test avoids reading an operand behind an opcode
    // that has none.
    stack.operate(operation.step, operation.takes, operation.leaves).number =
        operation.number.value_or(hasOperand ? wordOperand() : 0);
}

}  // namespace vss
