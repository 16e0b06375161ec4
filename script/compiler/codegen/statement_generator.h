#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/compiler/codegen/expression_generator.h"
#include "script/runtime/builtins/builtin_info.h"

namespace vss {

/// Generates one procedure or one module-level statement.
class StatementGenerator {
public:
    explicit StatementGenerator(CompileContext& context) : c(context), module(context.module) {}

    void statement(const TreeNode& node);
    /// Without a tree, the body is empty.
    void procedure(const TreeNode* node);

    int stackDepth() const { return out.maxDepth(); }
    bool callsScriptCode() const { return expressions.callsScriptCode(); }

private:
    struct Label {
        std::optional<uint16_t> position;
        JumpChain waiting;
    };
    struct Loop {
        Token keyword;
        JumpChain exits = {};
    };

    // Blocks and jumps.
    void GenList(const TreeNode& statements);
    void GenLineMarker(const TreeNode& line);
    void ifBlock(const TreeNode& block);
    void ifGoto(const TreeNode& node);
    void selectBlock(const TreeNode& block);
    void caseTest(const TreeNode& item, Type selector);
    void compareWithSelector(NodeKind relation, Type selector, TreeNode& value);
    void doBlock(const TreeNode& block);
    void forBlock(const TreeNode& block);
    void forallBlock(const TreeNode& block);
    void GenExitPush(Token keyword);
    void endLoop();
    void exit(Token keyword);
    void GenLabelDefine(const TreeNode& label);
    void GenLabelOperand(const TreeNode& label);
    void jumpTo(Opcode opcode, const TreeNode& label);
    void onGoto(const TreeNode& node);
    void onError(const TreeNode& node);
    void resume(const TreeNode& node);
    void callParentConstructor(const TreeNode* clause);
    void callParentDestructor();

    // Variables and objects.
    void beginAssignment(const TreeNode& target);
    void endAssignment(const TreeNode& target);
    void assignment(const TreeNode& node);
    void setStatement(const TreeNode& node);
    void bind(const TreeNode& node);
    void deleteObject(const TreeNode& object);
    void erase(const TreeNode& container);
    void redim(const TreeNode& item, bool preserve);
    void onEvent(const TreeNode& node);
    /// The address of a variable that a statement changes or transfers.
    void storage(const TreeNode& target);

    // Built-in and file statements.
    void builtinStatement(const TreeNode& node);
    void stringStatement(const TreeNode& node, BuiltinId id, std::initializer_list<Type> types);
    void builtin(const TreeNode& node, BuiltinId id, std::initializer_list<Type> types);
    void fileStatement(const TreeNode& node);
    void file(const TreeNode& node, FileCode code, std::initializer_list<Type> types);
    void operands(const TreeNode& node, std::initializer_list<Type> types, size_t first = 0);
    void emit(BuiltinId id);
    void emit(FileCode code);
    void itemCount(size_t count);
    void print(const TreeNode& node);
    void input(const TreeNode& node);
    void open(const TreeNode& node);
    void lock(const TreeNode& node);

    CompileContext& c;
    Module& module;
    Emitter out{module};
    ExpressionGenerator expressions{c, out};
    std::map<std::string, Label> labels;
    std::vector<Loop> loops;
    /// Of the last marker that carries one.
    std::optional<uint16_t> markedLine;
};

}  // namespace vss
