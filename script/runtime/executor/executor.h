#pragma once

// Runs and their frames.

#include <string>
#include <vector>

#include "script/runtime/executor/context.h"
#include "script/runtime/executor/routine.h"
#include "script/services/exception.h"

namespace vss {

/// Starts a run on top of whatever the context holds. ExecRun carries it out. When this raises an error, as it does
/// for the wrong number of arguments, the context is as it was.
void CallEnterProc(Context& context, Routine& routine, std::vector<Value> arguments, ObjScript* object = nullptr);

/// Executes the context's innermost run until it ends or is suspended, and gives the run result.
int ExecRun(Context& context);

/// Gives up the innermost run without running any more of it.
void ExecReturn(Context& context);
/// Gives up every run but the given number of outer ones.
void abandonRuns(Context& context, size_t kept = 0);

/// Takes the innermost frame off the stack, with all that it holds. The context's stack top must be up to date.
void dropFrame(Context& context);
/// Lets go of the locals, the ON ERROR statements and the GOSUBs of the innermost frame.
void ExecFrameRelease(Context& context);

/// Makes an argument cell hold a value of the type, so that the cell can serve as the storage of that type.
void coerceArgument(Session& session, Cell& cell, const DataType& type);
/// Does so for the BYVAL parameters of a frame that is about to be pushed.
void coerceArguments(Session& session, const Routine& routine, char* base);

inline bool CtxCheckFrameRoom(const Context& context, const Routine& routine, const char* base) {
    return ptrdiff_t(routine.frameSize + Context::callRecordSize) <= context.stackLimit - base;
}

/// Makes a translated routine the innermost frame. Its arguments are in place, and there is room.
inline void ExecFramePush(Context& context, Routine& routine, char* base, ObjScript* object) {
    *++context.frame = {&routine, base, routine.entry, object, nullptr, false};
    context.stackLimit -= Context::callRecordSize;
    if (routine.result) *reinterpret_cast<Cell*>(base) = Cell::of(ValType(routine.resultWord));
    if (routine.stackOffset > routine.localsOffset)
        std::memset(base + routine.localsOffset, 0, routine.stackOffset - routine.localsOffset);
}

inline void ExecStatePop(Context& context) {
    --context.frame;
    context.stackLimit += Context::callRecordSize;
}

/// Leaves on the stack of the innermost frame only what a statement starts with, and gives the statement's first
/// instruction.
const Instruction* ExecStackReset(Context& context, const Routine::Statement& statement);

/// The ON ERROR statement that would take an error in the innermost run, or null.
const ErrorHandler* findHandler(const Context& context, uint16_t error, bool innermostOnly = false);

/// Hands an error to its handler and gives the instruction to go on with. Without a handler, it reports the error,
/// ends the run and gives null.
const Instruction* ErrRaise(Context& context, uint16_t error, std::string message, bool trappable);

/// The result with which a step ends a run whose procedure has returned, where VSI_OK is that of an END statement.
constexpr int runReturned = -1;

/// Ends the innermost run with a result. Gives null.
const Instruction* endRun(Context& context, int result);

}  // namespace vss
