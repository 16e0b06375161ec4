#include <cstring>
#include <utility>

#include "platform/system/scoped.h"
#include "script/compiler/codegen/expression_generator.h"
#include "script/compiler/session/calls.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/context.h"

namespace vss {
namespace {

/// A longer result is cheaper to make at run time than to keep in the name pool.
constexpr size_t longestFoldedString = 1024;

bool isLiteral(const TreeNode& expression) {
    return expression.kind == NodeKind::NCONST || expression.kind == NodeKind::SCONST;
}

Context& foldingContext(CompileContext& c) {
    if (!c.foldingContext) {
        c.foldingContext = &c.module.session.newContext();
        c.foldingContext->suppressReports = true;
    }
    return *c.foldingContext;
}

}  // namespace

ConstantCell storedForm(const Cell& number) {
    // Bytes that the value does not use must not tell equal constants apart, nor reach a module file.
    Cell clean = Cell::of(number.type());
    const size_t size = number.type() == ValType::integer  ? sizeof number.integer
                        : number.type() <= ValType::single ? sizeof number.single
                                                           : sizeof number.real;
    if (isNumber(number.type())) std::memcpy(&clean, &number, size);
    ConstantCell stored;
    std::memcpy(&stored, &clean, sizeof stored);
    return stored;
}

void ExpressionGenerator::error(Message id, std::string_view argument) {
    ++errors;
    if (!quiet) CompGenerationError(c, id, argument);
}

void ExpressionGenerator::GenExpr(TreeNode& expression, Type requested) {
    const int depth = out.depth();
    const int errorsBefore = errors;
    GenTypeCheck(expression);
    // An expression whose types do not fit has had its error.
    if (errors == errorsBefore && !fold(expression, requested.value()))
        generateConverted(expression, requested.value());
    out.setDepth(depth + 1);
}

void ExpressionGenerator::optionalExpression(TreeNode* expression, Type requested) {
    if (expression) return GenExpr(*expression, requested);
    out.push(Opcode::pushEmpty);
}

void ExpressionGenerator::generateConverted(TreeNode& expression, Type requested) {
    const Type type = expression.type.value();
    if (!requested.isScalar() && !requested.isAny()) return generateInstance(expression, requested);
    if (type.isNoValue() && requested.isVariant()) return generate(expression);

    if (!type.convertsTo(requested.isAny() ? type : requested)) {
        return expression.kind == NodeKind::MEREF ? error(Message::typeMismatchOn, expression.name)
                                                  : error(Message::typeMismatch);
    }
    generate(expression);
    convert(type, requested);
}

void ExpressionGenerator::generateInstance(TreeNode& expression, Type requested) {
    if (expression.kind == NodeKind::OP_PAREN) return generateInstance(expression[0], requested);
    if (expression.kind == NodeKind::PRODUCTREF && requested.isHostObject()) {
        return namedHostObject(expression, requested.detail ? requested.detail : expression.type.detail);
    }
    if (GenClassCompatible(expression.type, requested)) return generate(expression);
    if (expression.kind == NodeKind::MEREF) return error(Message::typeMismatchOn, expression.name);
    error(Message::typeMismatch);
}

bool ExpressionGenerator::GenClassCompatible(Type value, Type requested) const {
    if (!requested.isObject()) return value == requested;
    if (value.isNoValue()) return true;
    // The host may leave the class of an object open; the run time checks those.
    return value.word == requested.word &&
           (!value.detail || !requested.detail || derivesFrom(value.detail, requested.detail, module));
}

void ExpressionGenerator::convert(Type from, Type to) {
    if (from != to && !to.isAny()) out.op(Opcode::toVariant + static_cast<int>(to.cellType()));
}

void ExpressionGenerator::generate(TreeNode& expression) {
    switch (expression.kind) {
    case NodeKind::NCONST: return GenConst(expression.number);
    case NodeKind::SCONST: return pushString(expression.text);
    case NodeKind::MEREF: return out.push(Opcode::pushMe);
    case NodeKind::PRODUCTREF: return namedHostObject(expression, expression.type.detail);
    case NodeKind::REF:
    case NodeKind::DOTREF:
    case NodeKind::DotDotRef: return GenRef(expression, Access::value);
    case NodeKind::INTRCALL: return GenIntrinsic(expression);
    case NodeKind::ERRCALL: return GenErrFunction(expression);
    case NodeKind::COERCECALL: return GenCoerce(expression);
    case NodeKind::LISTTAGCALL: return GenListTag(expression);
    case NodeKind::ISELEMENTCALL: return GenIsElement(expression);
    default: return generateOperator(expression);
    }
}

void ExpressionGenerator::pushString(std::string_view text) {
    out.push(Opcode::pushLiteral);
    out.word(module.names.NameIntern(text));
}

void ExpressionGenerator::GenConst(const Cell& number) {
    if (number.type() == ValType::empty) return out.push(Opcode::pushEmpty);
    const bool isInteger = number.type() == ValType::integer;
    const int32_t whole = isInteger ? number.integer : number.longInteger;
    if (!isInteger && (number.type() != ValType::longInteger || !std::in_range<int16_t>(whole))) {
        const ConstantCell cell = storedForm(number);
        SymbolOffset& offset = c.constantCells[cell.bytes];
        if (!offset) {
            offset = module.allocate<ConstantCell>();
            module.at<ConstantCell>(offset) = cell;
        }
        out.push(Opcode::pushConstant);
        return out.word(offset);
    }

    if (whole >= -1 && whole <= 1) return out.push((isInteger ? Opcode::integerZero : Opcode::longZero) + whole);
    if (std::in_range<int8_t>(whole)) {
        out.push(isInteger ? Opcode::integerByte : Opcode::typedByte);
        out.byte(whole);
    } else {
        out.push(isInteger ? Opcode::integerWord : Opcode::typedWord);
        out.word(whole);
    }
    if (!isInteger) out.byte(static_cast<int>(ValType::longInteger));
}

void ExpressionGenerator::generateUnfolded(TreeNode& expression, Type requested) {
    const platform::Scoped unfolded(mayFold, false);
    generateConverted(expression, requested);
}

bool ExpressionGenerator::fold(TreeNode& expression, Type requested) {
    if (!expression.constant || !mayFold) return false;
    const bool converted = !requested.isAny() && !requested.isVariant() && requested != expression.type;
    if (!converted && (isLiteral(expression) || expression.isNamedReference())) return false;

    const int errorsBefore = errors;
    std::string failure;
    const std::optional<Constant> value = run(expression, requested, failure);
    if (!failure.empty()) error(Message::runTimeError, failure);
    if (errors > errorsBefore) return true;
    if (!value || value->text.size() > longestFoldedString) {
        generateUnfolded(expression, requested);
        return true;
    }

    if (value->number.type() == ValType::string) {
        pushString(value->text);
    } else {
        GenConst(value->number);
    }
    if ((requested.isAny() ? expression.type : requested).isVariant()) out.op(Opcode::toVariant);
    return true;
}

std::optional<Constant> ExpressionGenerator::run(TreeNode& expression, Type requested, std::string& failure) {
    const TentativeCode code(module);
    const int errorsBefore = errors;
    generateUnfolded(expression, requested);
    if (errors > errorsBefore) return {};
    out.op(Opcode::endProcedure);

    Context& context = foldingContext(c);
    const int result = runToEndAt(module, code.start(), context);
    if (result == VSI_ABORTED) failure = context.errorMessage;
    if (result != VSI_OK) return {};

    const Value value = std::move(context.returnValue);
    if (value->type() == ValType::string) return Constant{Cell::of(ValType::string), std::string(value->text())};
    return Constant{*value};
}

std::optional<Constant> ExpressionGenerator::evaluate(TreeNode& expression, Type requested) {
    GenTypeCheck(expression);
    if (!expression.constant) return {};
    if (isLiteral(expression) && (requested.isAny() || requested == expression.type)) {
        return expression.type.isString() ? Constant{Cell::of(ValType::string), expression.text}
                                          : Constant{expression.number};
    }
    std::string failure;
    return run(expression, requested, failure);
}

}  // namespace vss
