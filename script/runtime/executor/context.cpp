/*
 * Allocates a context's two stacks and sets the bounds within which calls may use them.
 */
#include "script/runtime/executor/context.h"

#include "script/runtime/executor/routine.h"
#include "script/services/memory.h"

namespace vss {

// Each call counts callRecordSize against the stack, so the stack's size also bounds the number of
// frames.
Context::Context(Session& session)
    : session(session),
      stack(static_cast<char*>(defaultHeap().allocate(stackSize))),
      frameStack(std::make_unique_for_overwrite<ExecState[]>(stackSize / callRecordSize + 2)) {
    constexpr size_t spareBytes = 48;
    frame = &(frameStack[0] = {});
    stackTop = reinterpret_cast<Cell*>(stack.get());
    stackLimit = stack.get() + stackSize - spareBytes;
}

Context::~Context() = default;

// Needs a running frame; an idle context has no routine to ask.
Module& Context::module() const {
    return frame->routine->module;
}

void Context::ErrClear() {
    errorNumber = errorLine = 0;
    errorMessage.clear();
}

}  // namespace vss
