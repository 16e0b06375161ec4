#pragma once

// Entering script code from outside. Each of these gives a run result or another result code of vsi.h.

#include <cstdint>
#include <memory>
#include <span>

#include "script/compiler/module/linker.h"
#include "script/runtime/value/cell.h"

namespace vss {

class Context;
class ObjInstance;
class Module;
class ObjScript;
struct EventChain;

/// Runs module-level code from a position up to Opcode::endProcedure. A value that the code leaves on the stack
/// becomes the context's return value. After VSI_ABORTED the context holds the error's number and message.
int CallRunAt(Module& module, uint16_t position, Context& context);

/// As CallRunAt, but resumes the run until it has ended, as the compiler must.
int runToEndAt(Module& module, uint16_t position, Context& context);

/// Calls a SUB or FUNCTION with cells that the host filled.
int CallRun(SymbolRef procedure, std::span<const Cell> arguments, Context& context);

/// Runs the module's module-level code, unless that has run, and then its SUB INITIALIZE. Does so only once.
int initializeModule(Module& module, Context& context);

/// Runs the handlers of an event, newest first.
int EvtRunChain(ObjInstance& object, uint16_t event, std::span<const Cell> arguments, Context& context);

/// Enters the event's next handler. False when none is left.
bool CallNextEventHandler(Context& context, const std::shared_ptr<EventChain>& chain);

/// Runs a SUB without parameters to its end, in the middle of whatever runs, and leaves ERR as it was. The object is
/// ME, if the SUB is a method.
int runAside(SymbolRef procedure, ObjScript* object);

/// Resumes the context for as long as the result of its run says that it was only suspended.
int finishRun(int result, Context& context);

}  // namespace vss
