#pragma once

#include "script/compiler/module/linker.h"
#include "script/runtime/executor/instruction.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

class ObjInstance;

/// The step of an opcode that makes, finds or deletes an object, or reaches a host object's properties or events.
/// `number` is the symbol of the class, the property or the handler; `immediate` is the id of an event. For
/// newHostObject, the arguments lie from `left` up.
Step objectStep(Opcode opcode);

/// The registered record of a property or method, which must be one that the object has.
SymbolRef hostMemberOf(const ObjInstance& object, SymbolOffset member, Module& module);

}  // namespace vss
