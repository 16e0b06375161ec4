#pragma once

// The steps for operators, built-ins and the other opcodes that only take cells and leave cells.

#include <cstdint>
#include <optional>

#include "script/runtime/executor/instruction.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

struct StackOperation {
    Step step;
    uint8_t takes;
    uint8_t leaves;
    /// What the instruction's `number` must be; else that is the opcode's word operand, if it has one.
    std::optional<uint16_t> number;
};

/// Nothing for an opcode that needs more of the translator than that.
std::optional<StackOperation> stackOperation(Opcode opcode);

/// Pushes the string whose handle is `immediate`.
Step literalStep();
/// Runs the Operation `table` on `number` cells.
Step operationStep();
/// Prints `number` cells.
Step printStep(bool keepLineOpen);

}  // namespace vss
