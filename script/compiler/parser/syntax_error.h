#pragma once

#include <string>

#include "script/compiler/parser/terminals.h"

namespace vss {

struct CompileContext;
struct Lexeme;
class LexicalContext;

/// How a token is named in a message.
std::string describeToken(const Lexeme& lexeme);

/// Reports the token that the grammar has no place for, in the words that help most there, and ends the compilation.
[[noreturn]] void CompSyntaxError(CompileContext& c, const LexicalContext& where, const Lexeme& unexpected,
                                  const TerminalSet& acceptable);

}  // namespace vss
