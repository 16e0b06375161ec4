#pragma once

#include <span>

#include "script/compiler/module/linker.h"
#include "script/runtime/value/cell.h"

namespace vss {

class ObjInstance;

/// Calls a procedure of a library with the platform's C convention, and writes back what it changed. The object of a
/// method goes first, as its handle. Gives the result, with references of its own.
///
/// BYVAL passes a number as itself, a VARIANT as a VSSVALUE, a STRING as a pointer to a copy of its text and a host
/// object as its handle. Otherwise the procedure gets a pointer to the same; for a TYPE, to the record.
Cell ExtCall(SymbolRef callee, ObjInstance* object, std::span<Cell> arguments);

}  // namespace vss
