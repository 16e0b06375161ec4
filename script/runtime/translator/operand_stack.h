#pragma once

#include <cstdint>
#include <vector>

#include "script/runtime/executor/routine.h"
#include "script/runtime/executor/typed_steps.h"

namespace vss {

/// What the translator knows of one cell of the evaluation stack. Constants, numbers in locals and the addresses of
/// variables are not written to their cells until something needs them there, which a typed step never does.
struct Operand {
    enum class Form {
        cell,       ///< In its cell.
        slot,       ///< The number at `offset` in the frame.
        constant,   ///< The `constant`.
        address,    ///< A reference to the `variable`.
        element,    ///< A reference to its element, whose INTEGER subscript is at `offset`.
        loopState,  ///< The state of a FOR, at `offset`.
    };

    Form form = Form::cell;
    /// EMPTY unless it is known to be a type that has typed steps.
    ValType type = ValType::empty;
    uint16_t offset = 0;
    Cell constant{};
    const VariableSite* variable = nullptr;
};

/// The evaluation stack as it will be at run time, and the instructions made so far.
///
/// The cells up to a mark are settled: each holds a value that an error may release. Above the mark lies nothing that
/// holds a reference.
class OperandStack {
public:
    explicit OperandStack(Routine& routine) : routine(routine) {}

    size_t depth() const { return operands.size(); }
    /// The offset in the frame of the cell at an index.
    uint16_t cellOffset(size_t index) const { return uint16_t(routine.stackOffset + index * sizeof(Cell)); }
    /// Raises "Invalid module file" when the operand lies under the floor.
    Operand& top(size_t below = 0);
    void push(const Operand& operand);
    void pushConstant(const Cell& constant);
    void pop(size_t count = 1);
    /// Replaces the whole stack by settled cells of which nothing is known.
    void reset(size_t depth);

    /// Adds an instruction. The reference lasts until the next one is added.
    Instruction& emit(Steps steps);
    /// Adds a typed step that takes operands, whose offsets the caller has, and leaves a number.
    Instruction& produce(Steps steps, size_t takes, ValType type);
    /// Adds a step that works on the real stack, taking some cells and leaving some.
    Instruction& operate(Steps steps, size_t takes, size_t leaves);
    /// Marks the start of a statement, whose marker the next instruction may be fused with.
    Instruction& emitMarker();
    /// Keeps the next instruction apart from the one before, since a jump leads to it.
    void separate();

    /// The offset in the frame at which a typed step finds the number of an operand.
    uint16_t numberAt(size_t below);
    /// Settles every cell, and writes out the given number of top operands.
    void settle(size_t written);
    /// Counts a constant as written without writing it. It does not when an error could find it so.
    void skipWriting(size_t index);
    /// Moves the number on top to an offset in the frame, if it can by sending the last result there, and pops it.
    void storeTop(uint16_t offset);

    /// The cells under this many belong to a call that is being prepared.
    size_t floor = 0;
    size_t deepest = 0;

private:
    void write(size_t index);
    void writeConstant(size_t index, const Cell& constant);

    Routine& routine;
    std::vector<Operand> operands;
    size_t settled = 0;
    bool afterMarker = false;
    /// Whether the last instruction is a typed step that made the top operand.
    bool topIsFresh = false;
};

}  // namespace vss
