#pragma once

// Calls that go to the host as requests. The callees are records of a registry module, and the arguments are cells of
// the stack, which may be converted in place. Each gives a result with references of its own.

#include <span>

#include "script/compiler/module/linker.h"
#include "script/runtime/value/cell.h"

namespace vss {

class ObjInstance;
struct AdtIdEntry;

Cell CallRegistered(SymbolRef procedure, std::span<Cell> arguments);
Cell CallHostMethod(ObjInstance& object, SymbolRef method, std::span<Cell> arguments);
/// Nothing when the host makes no object.
Cell createHostObject(AdtIdEntry& hostClass, std::span<Cell> arguments);

}  // namespace vss
