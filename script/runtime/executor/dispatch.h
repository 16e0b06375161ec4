#pragma once

// How one step leads to the next.

#include "platform/system/poison.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/context.h"
#include "script/runtime/executor/instruction.h"
#include "script/runtime/objects/object_tables.h"

namespace vss {

/// An optimising compiler turns the call into a jump, so that each step dispatches the next itself. Any other build
/// goes back to the executor's loop each time, as the calls would pile up.
inline const Instruction* proceed(const Instruction* next, [[maybe_unused]] char* base,
                                  [[maybe_unused]] Context& context) {
#if defined(__OPTIMIZE__) && defined(NDEBUG) && !defined(VIREO_ADDRESS_SANITIZER)
    return next->run(next, base, context);
#else
    return next;
#endif
}

inline Cell& cellAt(char* base, size_t offset) {
    return *reinterpret_cast<Cell*>(base + offset);
}

/// Brings the context up to date, before anything that may raise an error or call the host.
inline void publish(const Instruction* instruction, char* base, Context& context) {
    context.frame->position = instruction;
    context.stackTop = &cellAt(base, instruction->live);
}

inline void deleteDroppedObjects(Context& context) {
    if (context.session.objects->hasPending()) context.session.objects->deletePending();
}

/// The step of an instruction that works on the evaluation stack.
template <void (*action)(Context&, const Instruction&)>
[[gnu::flatten]] const Instruction* general(const Instruction* instruction, char* base, Context& context) {
    publish(instruction, base, context);
    action(context, *instruction);
    deleteDroppedObjects(context);
    return proceed(instruction + 1, base, context);
}

/// The same for one that gives whether it takes its jump.
template <bool (*action)(Context&, const Instruction&)>
const Instruction* conditional(const Instruction* instruction, char* base, Context& context) {
    publish(instruction, base, context);
    const bool taken = action(context, *instruction);
    deleteDroppedObjects(context);
    return proceed(instruction + (taken ? instruction->jump : 1), base, context);
}

/// The same for one that gives the next instruction itself, which may be another frame's or null.
template <const Instruction* (*action)(Context&, const Instruction&)>
const Instruction* transfer(const Instruction* instruction, char* base, Context& context) {
    publish(instruction, base, context);
    return action(context, *instruction);
}

}  // namespace vss
