#pragma once

#include <cstdint>

#include "script/runtime/value/cell.h"

namespace vss {

struct Instruction;
class Routine;
class ScriptObject;

/// One running procedure, or one run of module-level code. Its part of the stack holds the result cell if it has
/// one, the argument cells, the locals, and then the cells of expression evaluation.
struct Frame {
    Routine* routine;
    char* base;
    /// The instruction that is carried out or, in a frame that has called another, the call. The innermost frame
    /// keeps this up to date only where an error or the host can see it.
    const Instruction* position;
    /// ME. The cell under the frame holds the reference.
    ScriptObject* object;
    /// Where the failed statement is while an ON ERROR GOTO handler runs; else null.
    const Instruction* failedAt;
    /// Whether the frame's return ends a run.
    bool entered;
};

/// An ON ERROR statement that is in force.
struct ErrorHandler {
    const Frame* frame;
    /// 0 for every error.
    uint16_t error;
    /// Null for RESUME NEXT.
    const Instruction* target;
};

struct GosubReturn {
    const Frame* frame;
    const Instruction* target;
};

}  // namespace vss
