#pragma once

#include "script/runtime/value/cell.h"

namespace vss {

class Context;

/// The EXECUTE statement: compiles a text as a module that sees the PUBLIC names of the running one, runs it and
/// unloads it. Whatever goes wrong in it is raised here as "Compiler error", with the text of the real error.
void ExecExecute(Context& context, const Cell& text);

}  // namespace vss
