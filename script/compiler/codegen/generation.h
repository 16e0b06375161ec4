#pragma once

// What the rest of the compiler asks of the code generator.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/compiler/parser/tree.h"

namespace vss {

struct CompileContext;

/// The value of a constant expression. The cell of a string holds only its type.
struct Constant {
    Cell number{};
    std::string text = {};
};

/// A number as the symbol area holds it.
ConstantCell storedForm(const Cell& number);

/// Begins the module's initialisation code, or finds the end of what it has, and lets the module see the others.
void CompEmitUseList(CompileContext& c, const std::vector<std::string>& modules);

/// Generates a module-level statement and runs it. Only code that initialises the module stays.
void GenStatement(CompileContext& c, const TreeNode* statement);

/// Generates the open procedure; without a tree, a default SUB NEW or SUB DELETE.
void GenProcedure(CompileContext& c, const TreeNode* procedure);

/// Evaluates an expression now, reporting nothing. Nothing when it is not constant, or fails.
std::optional<Constant> SemEvalConst(CompileContext& c, TreeNode& expression, Type requested = declared::any);
/// The same for a whole number that an INTEGER can hold.
std::optional<int16_t> constantInteger(CompileContext& c, TreeNode& expression);

}  // namespace vss
