#pragma once

#include <cstdint>
#include <memory>

#include "script/runtime/value/cell.h"

namespace vss {

struct EventChain;
struct Instruction;
class Routine;
class ObjScript;

/// One running procedure, or one run of module-level code. Its part of the stack holds the result cell if it has
/// one, the argument cells, the locals, and then the cells of expression evaluation.
struct ExecState {
    Routine* routine;
    char* base;
    /// The instruction that is carried out or, in a frame that has called another, the call. The innermost frame
    /// keeps this up to date only where an error or the host can see it.
    const Instruction* position;
    /// ME. The cell under the frame holds the reference.
    ObjScript* object;
    /// Where the failed statement is while an ON ERROR GOTO handler runs; else null.
    const Instruction* failedAt;
    /// Whether the frame's return ends a run.
    bool entered;
};

/// A call from outside, with the frames that follow from it.
struct Run {
    ExecState* frame;
    /// The top of the stack of the frame below.
    Cell* outerTop;
    /// Where the run goes on while it is not being executed; else null.
    const Instruction* resumeAt;
    /// The handlers that are still to run for an event.
    std::shared_ptr<EventChain> event;
    /// The routine of module-level code, which exists for this run alone.
    std::shared_ptr<Routine> fragment;
};

/// An ON ERROR statement that is in force.
struct ErrorHandler {
    const ExecState* frame;
    /// 0 for every error.
    uint16_t error;
    /// Null for RESUME NEXT.
    const Instruction* target;
};

struct GosubReturn {
    const ExecState* frame;
    const Instruction* target;
};

}  // namespace vss
