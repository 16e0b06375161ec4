/*
 * Models the evaluation stack during translation and puts off writing operands to their cells.
 * Typed steps go through produce and read numbers where they lie, while operate first settles the
 * stack for steps that work on real cells. Both end in emit, which records in the instruction how
 * much of the stack is settled, so the mark must be right before an instruction is added.
 */
#include "script/runtime/translator/operand_stack.h"

#include <algorithm>
#include <cstddef>

#include "script/compiler/session/errors.h"
#include "script/runtime/executor/variable_steps.h"

namespace vss {

using Form = Operand::Form;

Operand& OperandStack::top(size_t below) {
    requireSound(floor + below < depth());
    return operands[depth() - 1 - below];
}

void OperandStack::push(const Operand& operand) {
    operands.push_back(operand);
    deepest = std::max(deepest, depth());
    topIsFresh = false;
}

void OperandStack::pushConstant(const Cell& constant) {
    const bool isTyped = hasTypedSteps(constant.type()) && !constant.isVariant();
    push({Form::constant, isTyped ? constant.type() : ValType::empty, 0, constant});
}

void OperandStack::pop(size_t count) {
    requireSound(floor + count <= depth());
    operands.resize(depth() - count);
    settled = std::min(settled, depth());
    topIsFresh = false;
}

void OperandStack::reset(size_t newDepth) {
    operands.assign(newDepth, {});
    settled = newDepth;
    topIsFresh = false;
}

Instruction& OperandStack::emit(Steps steps) {
    // This must come before separate clears the flag and before the new instruction is added,
    // while back() is still the marker.
    if (afterMarker && steps.afterMarker) routine.instructions.back().run = steps.afterMarker;
    separate();
    Instruction& instruction = routine.instructions.emplace_back();
    instruction.run = steps.plain;
    instruction.live = cellOffset(settled);
    return instruction;
}

Instruction& OperandStack::emitMarker() {
    Instruction& marker = emit(markerStep());
    afterMarker = true;
    return marker;
}

void OperandStack::separate() {
    afterMarker = topIsFresh = false;
}

Instruction& OperandStack::produce(Steps steps, size_t takes, ValType type) {
    // Popping first puts the result in the cell of the lowest operand: at depth 5 with 2 taken, it
    // goes to cell 3 and the depth becomes 4.
    pop(takes);
    Instruction& instruction = emit(steps);
    instruction.result = cellOffset(depth());
    instruction.tag = instruction.result + offsetof(Cell, typeWord);
    push({Form::cell, type});
    // Set last, since both emit and push clear it.
    topIsFresh = true;
    return instruction;
}

Instruction& OperandStack::operate(Steps steps, size_t takes, size_t leaves) {
    // The operands are settled and still counted when the instruction is made, so its live mark
    // covers them; they are popped afterwards.
    settle(takes);
    Instruction& instruction = emit(steps);
    pop(takes);
    for (size_t cell = 0; cell < leaves; ++cell) push({});
    settled = depth();
    return instruction;
}

uint16_t OperandStack::numberAt(size_t below) {
    const Operand& operand = top(below);
    if (operand.form == Form::slot) return operand.offset;
    write(depth() - 1 - below);
    return cellOffset(depth() - 1 - below);
}

void OperandStack::settle(size_t written) {
    requireSound(floor + written <= depth());
    const size_t firstWritten = depth() - written;
    // Starts below the mark if need be, since an address settled as EMPTY earlier must now be
    // written if it is among the top operands. At depth 4 with 3 settled and 2 to write, it starts
    // at 2.
    for (size_t index = std::min(settled, firstWritten); index < depth(); ++index) {
        // The target of an assignment can wait, with its cell left EMPTY.
        if (index < firstWritten && operands[index].form == Form::address)
            writeConstant(index, {});
        else
            write(index);
        // Raised cell by cell, so that the instruction writing the next cell counts just those
        // already filled as live.
        settled = std::max(settled, index + 1);
    }
}

void OperandStack::skipWriting(size_t index) {
    const auto canFail = [](const Operand& operand) { return operand.form > Form::constant; };
    // Relies on the order of the forms: those after constant need a step that can fail, or cannot
    // be written at all. With one of them at or above the index, the constant stays pending and
    // settle writes it.
    if (std::none_of(operands.begin() + index, operands.end(), canFail)) operands[index].form = Form::cell;
}

void OperandStack::writeConstant(size_t index, const Cell& constant) {
    Instruction& instruction = emit(constantCellStep());
    instruction.result = cellOffset(index);
    instruction.immediate = constant.currency;
    instruction.number = constant.typeWord;
}

void OperandStack::write(size_t index) {
    Operand& operand = operands[index];
    requireSound(operand.form != Form::loopState);
    if (operand.form == Form::cell) return;
    if (operand.form == Form::constant) {
        writeConstant(index, operand.constant);
    } else {
        Instruction& instruction = emit(operand.form == Form::slot ? moveStep(operand.type, false) : lateAddressStep());
        instruction.result = cellOffset(index);
        instruction.tag = instruction.result + offsetof(Cell, typeWord);
        instruction.left = operand.offset;
        instruction.number = operand.form == Form::element;
        instruction.variable = operand.variable;
    }
    operand.form = Form::cell;
}

void OperandStack::storeTop(uint16_t offset) {
    if (!topIsFresh) {
        // A copy, because produce pops the operand before its type and constant are used.
        const Operand value = top();
        const bool isConstant = value.form == Form::constant;
        const uint16_t source = isConstant ? 0 : numberAt(0);
        Instruction& move = produce(moveStep(value.type, isConstant), 1, value.type);
        move.left = source;
        move.immediate = value.constant.currency;
    }
    // The last instruction made the number on top, so changing its result offset saves a separate
    // move.
    routine.instructions.back().result = offset;
    pop();
}

}  // namespace vss
