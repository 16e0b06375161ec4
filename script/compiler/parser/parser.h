#pragma once

namespace vss {

struct CompileContext;

/// Feeds the whole source to the grammar, whose actions check it and generate its code. The first syntax error ends
/// the compilation.
void ParseRun(CompileContext& c);

}  // namespace vss
