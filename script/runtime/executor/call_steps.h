#pragma once

// The steps for calls and returns. The cells of a call lie from the instruction's `left` up to the top of the stack:
// the result if there is one, then the arguments. A receiver's cell lies just under them.

#include "script/runtime/executor/instruction.h"

namespace vss {

/// What the call step does when the callee is not yet translated, its arguments need converting or room is short.
const Instruction* callWithCare(const Instruction* at, char* base, Context& context);
/// What the return step does when the frame holds references or ends a run. `number` is set for an EXIT statement.
const Instruction* returnWithCare(const Instruction* at, char* base, Context& context);

/// These make the `call`: of a method or of another module's procedure, and of the host or a library.
Step linkedCallStep();
Step externalCallStep();
/// Takes the receiver of a finished call off the stack, from under the result when `number` is set.
Step dropReceiverStep();
/// Pops `number` cells at the end of module-level code. The top one becomes the context's return value.
Step keepResultStep();

}  // namespace vss
