/*
 * Turns the byte code of a routine into instructions in one pass over the reachable positions. For
 * each position, arrive first reconciles the stack with any jumps that lead there, and
 * translateInstruction then hands the opcode to the method for its kind. Jumps are noted by
 * position in jumpTo and resolved at the end of run, when all labels have their instruction. The
 * members share the current position, the operand stack and the reachable flag, which the methods
 * that end a path clear.
 */
#include "script/runtime/translator/translation.h"

#include "script/compiler/module/module.h"
#include "script/runtime/executor/call_steps.h"
#include "script/runtime/executor/control_steps.h"
#include "script/runtime/executor/variable_steps.h"
#include "script/runtime/translator/translator.h"

namespace vss {
namespace {

bool isMarker(Opcode opcode) {
    return opcode >= Opcode::breakMarker && opcode <= Opcode::marker;
}

}  // namespace

void translate(Routine& routine, uint16_t entry) {
    Translation(routine, entry).run();
}

Translation::Translation(Routine& routine, uint16_t entry)
    : routine(routine), module(routine.module), code(reachableCode(module, entry)), stack(routine) {
    // A procedure can be entered many times, so its entry counts as repeated and gets a marker
    // from arrive if its code does not begin with one.
    code[entry].repeats |= routine.procedure != 0;
    // An earlier attempt may have failed half way.
    routine.instructions.clear();
    // One statement exists from the start, so that jumpTo can use back() before a marker has been
    // seen.
    routine.statements.assign(1, {});
    routine.locals.clear();
    routine.countedLocals.clear();
}

void Translation::run() {
    layOutLocals();
    for (current = code.begin(); current != code.end(); ++current) {
        arrive(current->second);
        translateInstruction();
    }
    // RESUME NEXT needs a statement after the last.
    stack.reset(0);
    beginStatement();
    stack.emit(returnStep());

    // Distances are in instructions and relative to the jump: one at index 7 whose label is at
    // index 3 gets -4.
    for (const auto& [from, to] : jumps) routine.instructions[from].jump = int32_t(labels[to].instruction - from);
    routine.frameSize = routine.stackOffset + uint32_t(stack.deepest * sizeof(Cell));
    routine.needsCleanup |= !routine.countedLocals.empty() || (routine.result && routine.resultWord == 0);
    // Taken after the last instruction is added, since growth would move the array.
    routine.entry = routine.instructions.data();
}

Opcode Translation::opcode() const {
    return Opcode(module.code[current->first]);
}

uint8_t Translation::byteOperand(size_t index) const {
    return module.code[current->first + 1 + index];
}

uint16_t Translation::wordOperand(size_t index) const {
    return module.codeWord(current->first + 1 + 2 * index);
}

std::optional<Opcode> Translation::peek() const {
    const auto next = std::next(current);
    // An instruction that a jump leads to needs a label of its own, so it cannot be merged into
    // the current one.
    if (next == code.end() || next->second.isTarget) return std::nullopt;
    return Opcode(module.code[next->first]);
}

void Translation::consumeNext() {
    ++current;
}

void Translation::arrive(const Arrival& arrival) {
    if (!arrival.isTarget) return;
    Label& label = labels[current->first];
    requireSound(pendingCalls.empty());
    // When control also falls in from above, the operands are written to their cells, where code
    // after a jump expects them, and both ways must agree on the depth.
    if (reachable) {
        stack.settle(stack.depth());
        requireSound(label.depth.value_or(stack.depth()) == stack.depth());
        label.depth = stack.depth();
    }
    // Still unknown when just a later jump leads here. The stack is then taken to be empty, and
    // jumpTo holds that jump to it.
    label.depth = label.depth.value_or(0);
    // What was known of the operands holds for one way in at most, so it is forgotten.
    stack.reset(*label.depth);
    stack.separate();
    label.instruction = routine.instructions.size();
    if (!reachable && stack.depth() > 0) {
        // Only a SELECT jumps with a cell on the stack, from one CASE's tests to the next's.
        beginStatement();
        routine.statements.back().partOf = label.statement;
    }
    reachable = true;

    // Emitted after the label is placed, so that they run however the position is reached. Several
    // loops may be left at the same position.
    for (auto [exit, end] = forAllExits.equal_range(current->first); exit != end; ++exit)
        stack.emit(forAllEndStep()).right = exit->second;
    // The host must get its say in every loop, however the code was made.
    if (arrival.repeats && !isMarker(opcode())) stack.emitMarker();
}

void Translation::translateInstruction() {
    // The first of these to take the instruction ends the search; the switch sees what they all
    // declined.
    if (constant() || typedConversion() || typedArithmetic() || typedComparison()) return;
    switch (opcode()) {
    case Opcode::breakMarker:
    case Opcode::lineMarker:
    case Opcode::marker: return marker();
    case Opcode::end:
    case Opcode::halt:
    case Opcode::exitProcedure:
    case Opcode::endProcedure:
    case Opcode::returnLocals:
    case Opcode::returnArguments:
    case Opcode::returnFrame: return leave();
    case Opcode::jump:
    case Opcode::gosub: return jump();
    case Opcode::jumpIfFalse:
    case Opcode::jumpIfTrue: return conditionalJump();
    case Opcode::onGoto:
    case Opcode::onGosub: return jumpByNumber();
    case Opcode::gosubReturn:
    case Opcode::onErrorOff:
    case Opcode::onErrorGoto:
    case Opcode::onErrorResumeNext:
    case Opcode::resume:
    case Opcode::resumeNext:
    case Opcode::resumeLabel: return errorStatement();
    case Opcode::resetStack: return requireSound(stack.depth() == 0);
    case Opcode::noOperation:
    case Opcode::isElement: return;
    case Opcode::file:
    case Opcode::builtin:
    case Opcode::printLine:
    case Opcode::printOpen: return operation();
    case Opcode::pushLiteral: return literal(module.names.text(wordOperand()));
    case Opcode::assign: return assignment();
    case Opcode::redim:
    case Opcode::redimPreserve: return redim();
    case Opcode::forStart: return forStart();
    case Opcode::forNext: return forNext();
    case Opcode::forAllStart:
    case Opcode::forAllNext: return forAll();
    case Opcode::aliasValue:
    case Opcode::aliasAddress:
    case Opcode::listTag: return alias();
    case Opcode::prepareCall:
    case Opcode::prepareMethod:
    case Opcode::prepareOwnMethod:
    case Opcode::prepareExactMethod: return prepareCall();
    case Opcode::newScriptObject:
    case Opcode::newHostObject: return newObject();
    case Opcode::call:
    case Opcode::callHostConstructor: return call();
    case Opcode::attachEvent:
    case Opcode::detachEvent: return event();
    default: return namesVariable(opcode()) ? variable() : stackOnly();
    }
}

void Translation::beginStatement() {
    routine.statements.push_back({uint32_t(routine.instructions.size()), line, uint16_t(stack.depth())});
}

void Translation::marker() {
    requireSound(pendingCalls.empty());
    // Settling comes before beginStatement, so the instructions it adds still belong to the
    // statement before. The reset then drops constants and types, so nothing known is carried
    // across statements.
    stack.settle(stack.depth());
    stack.reset(stack.depth());
    const bool startsLine = opcode() != Opcode::marker;
    if (startsLine) line = wordOperand();
    beginStatement();
    Instruction& instruction = stack.emitMarker();
    instruction.number = startsLine ? line : 0;
    instruction.immediate = current->first;
}

void Translation::leave() {
    requireSound(pendingCalls.empty());
    if (const size_t cells = stack.depth()) {
        // Cells may be left over in module-level code, whose procedure is 0, but not in a
        // procedure.
        requireSound(routine.procedure == 0);
        stack.operate(keepResultStep(), cells, 0).number = uint16_t(cells);
    }
    if (opcode() == Opcode::end) {
        stack.emit(controlStep(Opcode::end));
    } else {
        beginStatement();
        stack.emit(returnStep()).number = opcode() != Opcode::endProcedure;
    }
    // What follows in the byte code can now be entered by a jump alone, so arrive takes its depth
    // from the label.
    reachable = false;
}

uint16_t Translation::target() const {
    return jumpTargets(module, current->first).front();
}

void Translation::jumpTo(uint16_t position) {
    Label& label = labels[position];
    requireSound(pendingCalls.empty() && label.depth.value_or(stack.depth()) == stack.depth());
    // The first jump sets the depth of the label, and later ones must match it.
    label.depth = stack.depth();
    // Follows partOf, so chains stay flat: if statement 5 is part of 2 and jumps, the label
    // records 2.
    label.statement = routine.statements.back().partOf.value_or(uint32_t(routine.statements.size() - 1));
    // Refers to the last instruction, so the jumping step must be added immediately before this
    // call.
    jumps.emplace_back(routine.instructions.size() - 1, position);
}

Instruction& Translation::control(Step step, size_t takes) {
    requireSound(stack.depth() == takes);
    return stack.operate(step, takes, 0);
}

void Translation::jump() {
    // GOSUB needs an empty stack and leaves the next instruction reachable, since RETURN comes
    // back to it. A plain jump may carry cells to its target, so they are settled first.
    if (opcode() == Opcode::gosub) {
        routine.needsCleanup = true;
        control(controlStep(opcode()));
    } else {
        stack.settle(stack.depth());
        stack.emit(jumpStep());
        reachable = false;
    }
    jumpTo(target());
}

void Translation::jumpByNumber() {
    routine.needsCleanup |= opcode() == Opcode::onGosub;
    control(controlStep(opcode()), 1).number = byteOperand();
    // The targets become plain jumps right behind the step, in operand order: three targets make
    // four instructions in all.
    for (const uint16_t position : jumpTargets(module, current->first)) {
        stack.emit(jumpStep());
        jumpTo(position);
    }
}

void Translation::errorStatement() {
    routine.needsCleanup = true;
    Instruction& instruction = control(controlStep(opcode()));
    // Relies on the ON ERROR opcodes being adjacent, from onErrorOff to onErrorResumeNext.
    if (opcode() >= Opcode::onErrorOff && opcode() <= Opcode::onErrorResumeNext) instruction.number = wordOperand();
    if (opcode() == Opcode::onErrorGoto || opcode() == Opcode::resumeLabel) jumpTo(target());
}

}  // namespace vss
