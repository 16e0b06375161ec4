#pragma once

// The semantic actions, which the grammar calls as it reduces. They check what it cannot, create symbols and give
// nodes their symbols and types. One that returns a node returns what takes the rule's place in the tree.

#include <string_view>

#include "script/compiler/parser/tree.h"

namespace vss {

struct CompileContext;

// Options and modifiers.

void SemOption(CompileContext& c, Token option, TreeNode* value = nullptr);
void SemDefType(CompileContext& c, Token keyword, const TreeNode& ranges);
TreeNode* SemUse(CompileContext& c, TreeNode* statement);
void SemVisibility(CompileContext& c, Token modifier);
void SemDeclEnd(CompileContext& c);

// Variables, constants, record types and classes.

TreeNode* SemDeclName(CompileContext& c, TreeNode* identifier);
TreeNode* SemTypeName(CompileContext& c, TreeNode* identifier);
void SemVariable(CompileContext& c, const TreeNode& declarator, const TreeNode* type);
/// Declares the variable of an AS NEW clause, and gives the statement that makes its object.
TreeNode* SemNewVariable(CompileContext& c, const TreeNode& declarator, TreeNode* className, TreeNode* arguments);
/// Null when the declaration has nothing to run.
TreeNode* SemDimList(CompileContext& c, TreeNode* constructions);
void SemConst(CompileContext& c, const TreeNode& name, TreeNode& value);
void SemTypeBegin(CompileContext& c, const TreeNode& name);
void SemTypeEnd(CompileContext& c);
void SemClassBegin(CompileContext& c, const TreeNode& name, const TreeNode* parent);
void SemClassEnd(CompileContext& c);

// Procedures.

void SemProcHeader(CompileContext& c, const TreeNode& signature);
TreeNode* SemConstructorClause(CompileContext& c, TreeNode* clause);
void SemProperty(CompileContext& c, const TreeNode& signature);
void SemProcEnd(CompileContext& c, const TreeNode& procedure);
void SemForward(CompileContext& c, const TreeNode& signature);
void SemExternal(CompileContext& c, const TreeNode& signature);

// References.

enum class Use { value, target, statement, call };

/// Whether a word at the start of a statement, or after a period there, names a SUB.
bool LexIsSubName(CompileContext& c, std::string_view word, bool member);
/// The owner is what SemMember or SemParentMember gave, or null.
TreeNode* SemRef(CompileContext& c, TreeNode* owner, TreeNode* identifier, TreeNode* subscripts);
TreeNode* SemRefUse(CompileContext& c, TreeNode* reference, Use use);
TreeNode* SemTargetWhole(CompileContext& c, TreeNode* target);
TreeNode* SemSubName(CompileContext& c, TreeNode* owner, TreeNode* identifier, TreeNode* arguments);
TreeNode* SemMember(CompileContext& c, TreeNode* object);
TreeNode* SemParentMember(CompileContext& c, TreeNode* className);
TreeNode* SemMe(CompileContext& c);
/// The host's default object.
TreeNode* SemHostObject(CompileContext& c);
/// The host's object of the name in square brackets.
TreeNode* SemHostName(CompileContext& c, const TreeNode& name);

// Other expressions.

TreeNode* SemNumber(CompileContext& c, TreeNode* constant);
TreeNode* SemString(TreeNode* constant);
TreeNode* SemHostConst(CompileContext& c, TreeNode* constant);
TreeNode* SemIntrinsic(TreeNode* call);
TreeNode* SemCoerce(TreeNode* call);
TreeNode* SemErrFunction(TreeNode* call);
TreeNode* SemListTag(TreeNode* call);
TreeNode* SemIsElement(TreeNode* call);

// Statements and blocks.

/// Wraps a statement, a condition or nothing at all in a node that knows the current line.
TreeNode* SemLine(CompileContext& c, TreeNode* content);
TreeNode* SemLabel(CompileContext& c, TreeNode* identifier, NodeKind kind);
TreeNode* SemProcOnly(CompileContext& c, TreeNode* statement);
void SemBlockOpen(CompileContext& c, Token keyword);
TreeNode* SemBlockClose(CompileContext& c, TreeNode* block);
void SemCaseElse(CompileContext& c);
/// Gives a single-line IF the shape of a block.
TreeNode* SemIfEnd(CompileContext& c, TreeNode* condition, TreeNode* thenPart, TreeNode* elsePart);
TreeNode* SemForCounter(CompileContext& c, TreeNode* identifier);
TreeNode* SemForEnd(CompileContext& c, TreeNode* loop, const TreeNode* nameAfterNext);
TreeNode* SemForallAlias(CompileContext& c, TreeNode* name);
TreeNode* SemForallSource(CompileContext& c, TreeNode* header);
TreeNode* SemForallEnd(CompileContext& c, TreeNode* loop);
TreeNode* SemOnError(CompileContext& c, TreeNode* statement);
TreeNode* SemResume(CompileContext& c, TreeNode* statement);
TreeNode* SemOnEvent(CompileContext& c, TreeNode* statement);
TreeNode* SemRedimItem(CompileContext& c, TreeNode* name, TreeNode* bounds, const TreeNode* type);
TreeNode* SemConstructor(CompileContext& c, TreeNode* statement);

}  // namespace vss
