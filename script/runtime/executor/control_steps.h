#pragma once

// The steps for jumps, errors and the host's say in a run.

#include "script/runtime/executor/instruction.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

/// What a statement marker does when the context's budget of statements is used up.
const Instruction* pollHost(const Instruction* marker, char* base, Context& context);

/// The step of a control opcode. Each of these takes its word operand from `number`. ON GOTO and ON GOSUB are followed
/// by as many jumps as `number` says, and ON ERROR GOTO by its handler.
Step controlStep(Opcode opcode);
/// For an opcode that is not defined.
Step internalErrorStep();
Step yieldStep();
/// Yields for as long as the context waits for its keys to be played.
Step awaitKeysStep();

}  // namespace vss
