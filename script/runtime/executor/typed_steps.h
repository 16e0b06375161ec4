#pragma once

// Steps for INTEGER, LONG and DOUBLE operands whose types are known before the code runs. They read and write the
// frame directly. Each that has a result writes its bytes to `result` and its type word to `tag`.

#include <optional>

#include "script/runtime/executor/instruction.h"
#include "script/runtime/executor/opcodes.h"
#include "script/runtime/operators/operators.h"

namespace vss {

/// A step, and a twin for the statement marker before it that does the work of both.
struct Steps {
    Steps(Step plain, Step afterMarker = nullptr) : plain(plain), afterMarker(afterMarker) {}
    Step plain;
    Step afterMarker;
};

constexpr bool hasTypedSteps(ValType type) {
    return type == ValType::integer || type == ValType::longInteger || type == ValType::doubleReal;
}

/// `number` is the line and `immediate` the position in the byte code, when the marker starts a line.
Step markerStep();
Steps jumpStep();
/// Writes a whole cell: the bytes of `immediate` and the type word `number`.
Steps constantCellStep();

/// `left` with `right`, or with `immediate`. Nothing for an operator that has no such step.
std::optional<Steps> arithmeticStep(Opcode opcode, ValType type, bool immediate);
std::optional<Steps> conversionStep(ValType from, ValType to);
/// Jumps when the comparison holds.
Steps branchStep(Comparison comparison, ValType type, bool immediate);
/// From `left`, or from `immediate`.
Steps moveStep(ValType type, bool immediate);

/// These take the variable from `address` when it is the module's, and else from the argument cell that `variable`
/// names. Each store takes its value from `right`.
Steps loadStep(ValType type, VariableSite::Home home);
Steps storeStep(ValType type, VariableSite::Home home);
/// The element at the INTEGER subscript `left` of the array `variable`, a local one or the module's.
Steps loadElementStep(ValType type);
/// The same for an array of STRING, into the settled cell `result`.
Steps loadStringElementStep();
Steps storeElementStep(ValType type);

/// FOR over the INTEGER or LONG local `left`, with its state at `right`. The start finds the end and the step in the
/// cells at `result`, and jumps when the body does not run; the next jumps when it runs again.
Steps forStartStep(ValType type);
Steps forNextStep(ValType type);

/// Calls `routine`, whose frame starts at `left`. `number` is set when the BYVAL arguments need converting.
Steps callStep();
Steps returnStep();

}  // namespace vss
