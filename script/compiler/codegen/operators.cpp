#include <algorithm>

#include "script/compiler/codegen/expression_generator.h"
#include "script/compiler/codegen/intrinsics.h"

namespace vss {
namespace {

using enum NodeKind;

struct OperatorCode {
    NodeKind kind;
    Opcode known;
    Opcode variant = known;
};

constexpr OperatorCode operatorCodes[] = {
    {OP_UMINUS, Opcode::negate},
    {OP_NOT, Opcode::logicalNot},
    {OP_ABS, Opcode::absolute},
    {OP_INT, Opcode::floor},
    {OP_FIX, Opcode::truncate},
    {OP_FRACTION, Opcode::fraction},
    {OP_VSI, Opcode::info},
    {OP_PLUS, Opcode::add, Opcode::variantAdd},
    {OP_MINUS, Opcode::subtract, Opcode::variantSubtract},
    {OP_MUL, Opcode::multiply, Opcode::variantMultiply},
    {OP_DIV, Opcode::divide, Opcode::variantDivide},
    {OP_IDIV, Opcode::integerDivide},
    {OP_MOD, Opcode::modulo},
    {OP_EXP, Opcode::power},
    {OP_CONCAT, Opcode::concatenate},
    {OP_LT, Opcode::less, Opcode::variantLess},
    {OP_LE, Opcode::lessOrEqual, Opcode::variantLessOrEqual},
    {OP_EQ, Opcode::equal, Opcode::variantEqual},
    {OP_GE, Opcode::greaterOrEqual, Opcode::variantGreaterOrEqual},
    {OP_GT, Opcode::greater, Opcode::variantGreater},
    {OP_NE, Opcode::notEqual, Opcode::variantNotEqual},
    {OP_IS, Opcode::equal},
    {OP_LIKE, Opcode::like},
    {OP_AND, Opcode::logicalAnd},
    {OP_OR, Opcode::logicalOr},
    {OP_XOR, Opcode::logicalXor},
    {OP_EQV, Opcode::logicalEqv},
    {OP_IMP, Opcode::logicalImp},
};

Opcode opcodeOf(NodeKind kind, bool converted) {
    const OperatorCode* code = std::find_if(std::begin(operatorCodes), std::end(operatorCodes),
                                            [&](const OperatorCode& entry) { return entry.kind == kind; });
    return converted ? code->known : code->variant;
}

bool isComparison(NodeKind kind) {
    return kind >= OP_LT && kind <= OP_NE;
}

Type commonType(Type left, Type right) {
    return std::max(left.word, right.word);
}

}  // namespace

Type ExpressionGenerator::GenTypeCheck(TreeNode& expression) {
    if (!expression.typeChecked) {
        expression.typeChecked = true;
        const int errorsBefore = errors;
        if (expression.kind >= OP_PAREN) expression.type = typeOperator(expression).result;
        expression.constant = isConstant(expression) && errors == errorsBefore;
    }
    return expression.type.value();
}

bool ExpressionGenerator::isConstant(TreeNode& expression) {
    const auto allConstant = [this](const TreeNode& operands) {
        return std::all_of(operands.begin(), operands.end(), [this](TreeNode* operand) {
            GenTypeCheck(*operand);
            return operand->constant;
        });
    };
    switch (expression.kind) {
    case NCONST: return !expression.type.isNoValue();
    case SCONST:
    case VoidExpr: return true;
    case REF: return module.at(expression.symbol).kind == SymbolKind::constant;
    case INTRCALL: return intrinsicOf(expression.token).info.pure && allConstant(expression[0]);
    case COERCECALL: return allConstant(expression);
    case OP_BYVAL:
    case OP_VSI: return false;
    default: return expression.kind >= OP_PAREN && allConstant(expression);
    }
}

ExpressionGenerator::Typing ExpressionGenerator::mismatch() {
    error(Message::typeMismatch);
    return {declared::variant};
}

ExpressionGenerator::Typing ExpressionGenerator::typeOperator(const TreeNode& operation) {
    const Type first = GenTypeCheck(operation[0]);
    return operation.children.size() == 1 ? typeUnary(operation.kind, first)
                                          : typeBinary(operation.kind, first, GenTypeCheck(operation[1]));
}

ExpressionGenerator::Typing ExpressionGenerator::typeUnary(NodeKind kind, Type operand) {
    if (kind == OP_PAREN || kind == OP_BYVAL) return {operand};
    if (!operand.isNumeric() && !operand.isVariant()) return mismatch();
    if (kind == OP_VSI) return {declared::variant, declared::integer};
    if (operand.isVariant()) return {operand};
    if (kind == OP_NOT) return {declared::longInteger};
    const bool widens = operand == declared::single && kind != OP_UMINUS && kind != OP_ABS;
    return {widens ? declared::doubleReal : operand};
}

ExpressionGenerator::Typing ExpressionGenerator::typeBinary(NodeKind kind, Type left, Type right) {
    if (kind == OP_IS) {
        const auto isObject = [](Type type) { return type.isObject() || type.isNoValue(); };
        return isObject(left) && isObject(right) ? Typing{declared::integer} : mismatch();
    }
    if (!left.isScalar() || !right.isScalar()) return mismatch();
    if (kind == OP_CONCAT || left.isVariant() || right.isVariant()) return {declared::variant};
    if (kind == OP_LIKE) return {declared::integer};
    if (isComparison(kind)) return {declared::integer, comparisonOperandType(left, right)};
    if (kind == OP_PLUS && left.isString() && right.isString()) return {left, left};
    if (left.isString() || right.isString()) return mismatch();

    const Type common = commonType(left, right);
    const Type whole = common == declared::integer ? declared::integer : declared::longInteger;
    switch (kind) {
    case OP_PLUS:
    case OP_MINUS:
    case OP_MUL: return {common, common};
    case OP_DIV: return {declared::doubleReal, common};
    case OP_IDIV:
    case OP_MOD: return {whole, whole};
    case OP_EXP: return {declared::doubleReal};
    default: return {declared::longInteger};
    }
}

Type ExpressionGenerator::comparisonOperandType(Type left, Type right) {
    if (left.isVariant() || right.isVariant()) return declared::any;
    if (left.isString() != right.isString()) return mismatch().operands;
    // The run time compares these in the narrower type, so that a SINGLE equals the DOUBLE it was made from.
    if (left.isNumeric() && left.word >= declared::single && right.word >= declared::single) return declared::any;
    return commonType(left, right);
}

void ExpressionGenerator::compare(NodeKind relation, Type left, Type right) {
    out.op(opcodeOf(relation, left == right && !left.isVariant()));
}

void ExpressionGenerator::generateOperator(const TreeNode& operation) {
    if (operation.kind == OP_PAREN || operation.kind == OP_BYVAL) return generate(operation[0]);
    if (operation.kind == OP_IS) {
        for (size_t side : {0, 1}) {
            // A named host object takes its class from the other side.
            const Type own = operation[side].type;
            GenExpr(operation[side], own.isHostObject() && !own.detail ? operation[1 - side].type : own);
        }
        return out.op(Opcode::equal);
    }
    const Type operands = typeOperator(operation).operands;
    for (TreeNode* operand : operation) GenExpr(*operand, operands);
    out.op(opcodeOf(operation.kind, !operands.isAny()));
}

}  // namespace vss
