#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "script/compiler/codegen/emitter.h"
#include "script/compiler/codegen/generation.h"
#include "script/compiler/compile_context.h"

namespace vss {

enum class Access { value, address };

/// Checks the types of expressions and generates their code. Each expression leaves one cell on the stack.
class ExpressionGenerator {
public:
    /// A quiet generator notes its errors without reporting them.
    ExpressionGenerator(CompileContext& context, Emitter& emitter, bool quiet = false)
        : c(context), module(context.module), out(emitter), quiet(quiet) {}

    /// Converts the value to the requested type; ANY takes every number, string and VARIANT as it is.
    void GenExpr(TreeNode& expression, Type requested = declared::any);
    /// An argument that the source leaves out is EMPTY.
    void optionalExpression(TreeNode* expression, Type requested);
    /// The type of an expression, which is worked out on the first call.
    Type GenTypeCheck(TreeNode& expression);
    std::optional<Constant> evaluate(TreeNode& expression, Type requested);

    void GenConst(const Cell& number);
    void pushString(std::string_view text);

    void GenRef(const TreeNode& reference, Access access);
    /// Refers to a variable of the module, the procedure or ME.
    void variable(SymbolOffset symbol, Access access);
    /// Whether the expression has storage that can be changed.
    bool isVariable(const TreeNode& expression) const;
    bool isProperty(const TreeNode& reference) const;
    bool isListElement(const TreeNode& expression) const;

    void GenCall(const TreeNode& reference);
    /// The value and Opcode::call must follow.
    void preparePropertySet(const TreeNode& reference);
    /// Leaves the new object on the stack.
    void construct(const TreeNode& className, const TreeNode* arguments);
    /// A wrong number of them is reported with the given message and name.
    void GenArgs(SymbolOffset procedure, const std::vector<TreeNode*>& arguments, Message wrongCount,
                 std::string_view name);
    bool GenClassCompatible(Type value, Type requested) const;

    /// Compares the two cells on top, which have these types; neither is converted.
    void compare(NodeKind relation, Type left, Type right);
    /// The type to which a comparison converts both operands; ANY when it converts neither.
    Type comparisonOperandType(Type left, Type right);

    void error(Message id, std::string_view argument = {});
    bool callsScriptCode() const { return scriptCodeCalled; }

private:
    /// What an operator makes of the types of its operands.
    struct Typing {
        Type result;
        Type operands = declared::any;
    };

    Typing typeOperator(const TreeNode& operation);
    Typing typeUnary(NodeKind kind, Type operand);
    Typing typeBinary(NodeKind kind, Type left, Type right);
    Typing mismatch();
    bool isConstant(TreeNode& expression);

    void generateConverted(TreeNode& expression, Type requested);
    void generateInstance(TreeNode& expression, Type requested);
    void generate(TreeNode& expression);
    void generateOperator(const TreeNode& operation);
    void convert(Type from, Type to);

    /// Runs the expression's code now. A failure of the code leaves its message.
    std::optional<Constant> run(TreeNode& expression, Type requested, std::string& failure);
    void generateUnfolded(TreeNode& expression, Type requested);
    /// False when the expression is not one to fold, and is still to be generated.
    bool fold(TreeNode& expression, Type requested);

    void generateOwner(const TreeNode& reference, Access access);
    void generateVariable(const TreeNode& reference, Access access);
    void GenSubscripts(const TreeNode& reference);
    void namedHostObject(const TreeNode& object, SymbolOffset hostClass);
    void prepareCall(const TreeNode& reference, SymbolOffset procedure);
    /// A script procedure has no calling type.
    void GenArg(TreeNode& argument, const SymbolRecord& parameter, std::optional<CallingType> outside);
    void argumentOfAnyType(TreeNode& argument, bool byValue);
    bool checkPlainArgument(const TreeNode& argument, std::string_view name, Message onByVal);

    void GenIntrinsic(const TreeNode& call);
    void intrinsicArgument(const TreeNode& call, TreeNode* argument, uint16_t parameter);
    void GenErrFunction(const TreeNode& call);
    void GenCoerce(const TreeNode& call);
    void GenListTag(const TreeNode& call);
    void GenIsElement(const TreeNode& call);

    CompileContext& c;
    Module& module;
    Emitter& out;
    bool quiet;
    int errors = 0;
    bool mayFold = true;
    bool scriptCodeCalled = false;
};

}  // namespace vss
