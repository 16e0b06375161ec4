#include "script/compiler/codegen/expression_generator.h"
#include "script/compiler/semantics/scope.h"
#include "script/runtime/executor/context.h"

namespace vss {
namespace {

constexpr int callRecordCells = Context::callRecordSize / sizeof(Cell);

struct VariableOpcodes {
    Opcode value;
    Opcode address;
    Opcode elementValue;
    Opcode elementAddress;
};

/// By Storage, and last for a member of the object on the stack.
constexpr VariableOpcodes variableOpcodes[] = {
    {Opcode::moduleValue, Opcode::moduleAddress, Opcode::moduleElementValue, Opcode::moduleElementAddress},
    {Opcode::argumentValue, Opcode::argumentAddress, Opcode::argumentElementValue, Opcode::argumentElementAddress},
    {Opcode::localValue, Opcode::localAddress, Opcode::localElementValue, Opcode::localElementAddress},
    {Opcode::memberValue, Opcode::memberAddress, Opcode::memberElementValue, Opcode::memberElementAddress},
    {Opcode::objectValue, Opcode::objectAddress, Opcode::objectElementValue, Opcode::objectElementAddress},
};

Opcode variableOpcode(const VariableRecord& record, Access access, bool element, bool throughObject) {
    const VariableOpcodes& row =
        throughObject ? std::end(variableOpcodes)[-1] : variableOpcodes[static_cast<size_t>(record.storage)];
    const bool value = access == Access::value;
    const Opcode opcode = element ? (value ? row.elementValue : row.elementAddress) : (value ? row.value : row.address);
    return record.has(symbolFlag::imported) ? opcode + 1 : opcode;
}

const TreeNode& withoutParentheses(const TreeNode& expression) {
    return expression.kind == NodeKind::OP_PAREN ? withoutParentheses(expression[0]) : expression;
}

}  // namespace

bool ExpressionGenerator::isVariable(const TreeNode& expression) const {
    if (!expression.isNamedReference()) return false;
    const SymbolKind kind = module.at(expression.symbol).kind;
    return kind == SymbolKind::variable || kind == SymbolKind::alias || kind == SymbolKind::hostProperty;
}

bool ExpressionGenerator::isProperty(const TreeNode& reference) const {
    return reference.isNamedReference() && module.at(reference.symbol).kind == SymbolKind::property;
}

bool ExpressionGenerator::isListElement(const TreeNode& expression) const {
    return isVariable(expression) && Type(module.at(expression.symbol)).isList() && !expression.subscripts().empty();
}

void ExpressionGenerator::GenRef(const TreeNode& reference, Access access) {
    const int depth = out.depth();
    const bool value = access == Access::value;
    switch (module.at(reference.symbol).kind) {
    case SymbolKind::variable: generateVariable(reference, access); break;
    case SymbolKind::alias: out.op(value ? Opcode::aliasValue : Opcode::aliasAddress, reference.symbol); break;
    case SymbolKind::constant:
        if (reference.type.isString()) {
            out.op(Opcode::pushLiteral, module.at<ConstantRecord>(reference.symbol).text);
        } else {
            out.op(Opcode::pushConstant, reference.symbol + constantCellOffset);
            if (reference.type.isVariant()) out.op(Opcode::toVariant);
        }
        break;
    case SymbolKind::hostProperty:
        generateOwner(reference, access);
        out.op(value ? Opcode::hostMemberValue : Opcode::hostMemberAddress, reference.symbol);
        break;
    case SymbolKind::property:
        if (const SymbolOffset getter = module.at<PropertyRecord>(reference.symbol).getter) {
            prepareCall(reference, getter);
            out.op(Opcode::call);
        } else {
            error(Message::noPropertyGet, reference.name);
        }
        break;
    default: GenCall(reference); break;
    }
    out.setDepth(depth + 1);
}

void ExpressionGenerator::variable(SymbolOffset symbol, Access access) {
    out.push(variableOpcode(module.at<VariableRecord>(symbol), access, false, false));
    out.word(symbol);
}

void ExpressionGenerator::generateVariable(const TreeNode& reference, Access access) {
    const bool throughObject = reference.kind == NodeKind::DOTREF;
    if (throughObject) generateOwner(reference, access);
    GenSubscripts(reference);
    const bool element = !reference.subscripts().empty();
    out.op(variableOpcode(module.at<VariableRecord>(reference.symbol), access, element, throughObject),
           reference.symbol);
}

void ExpressionGenerator::generateOwner(const TreeNode& reference, Access access) {
    TreeNode& owner = reference[0];
    // Assigning to a member of a record in a list creates the record; an object must be there already.
    if (owner.type.isRecord()) return GenRef(owner, access);
    generate(owner);
}

void ExpressionGenerator::GenSubscripts(const TreeNode& reference) {
    const bool list = Type(module.at(reference.symbol)).isList();
    for (TreeNode* subscript : reference.subscripts()) {
        if (!checkPlainArgument(*subscript, reference.name, Message::illegalByVal)) continue;
        GenExpr(*subscript, list ? declared::any : declared::integer);
        if (list) convert(subscript->type.value(), declared::string);
    }
}

bool ExpressionGenerator::checkPlainArgument(const TreeNode& argument, std::string_view name, Message onByVal) {
    if (argument.kind != NodeKind::RangeExpr && argument.kind != NodeKind::OP_BYVAL) return true;
    error(argument.kind == NodeKind::RangeExpr ? Message::illegalTo : onByVal, name);
    return false;
}

void ExpressionGenerator::namedHostObject(const TreeNode& object, SymbolOffset hostClass) {
    if (!hostClass) return error(Message::typeMismatch);
    pushString(object.text);
    out.op(Opcode::namedObject, hostClass);
}

void ExpressionGenerator::prepareCall(const TreeNode& reference, SymbolOffset procedure) {
    const int depth = out.depth();
    const SymbolRecord& record = module.at(procedure);
    if (record.kind == SymbolKind::sub || record.kind == SymbolKind::function) scriptCodeCalled = true;

    if (reference.kind == NodeKind::DOTREF) {
        generateOwner(reference, Access::value);
        out.op(Opcode::prepareMethod, procedure);
    } else if (reference.kind == NodeKind::DotDotRef) {
        out.op(Opcode::prepareExactMethod, procedure);
    } else {
        out.op(record.owner ? Opcode::prepareOwnMethod : Opcode::prepareCall, procedure);
    }
    out.setDepth(depth + callRecordCells + (Type(record).isNoValue() ? 0 : 1));
}

void ExpressionGenerator::GenCall(const TreeNode& reference) {
    prepareCall(reference, reference.symbol);
    GenArgs(reference.symbol, reference.subscripts(), Message::argumentCount, reference.name);
    out.op(Opcode::call);
}

void ExpressionGenerator::preparePropertySet(const TreeNode& reference) {
    const SymbolOffset setter = module.at<PropertyRecord>(reference.symbol).setter;
    if (!setter) return error(Message::noPropertySet, reference.name);
    prepareCall(reference, setter);
}

void ExpressionGenerator::construct(const TreeNode& className, const TreeNode* arguments) {
    const int depth = out.depth();
    const bool host = className.type.isHostObject();
    const std::vector<TreeNode*> given = arguments ? arguments->children : std::vector<TreeNode*>();
    const SymbolOffset constructor = module.at<ClassRecord>(className.symbol).constructor;

    out.op(host ? Opcode::newHostObject : Opcode::newScriptObject, className.symbol);
    out.setDepth(depth + 1 + callRecordCells);
    if (constructor) {
        GenArgs(constructor, given, Message::constructorArgumentCount, className.name);
    } else if (!given.empty()) {
        error(Message::constructorArgumentCount, className.name);
    }
    if (!host || constructor) out.op(host ? Opcode::callHostConstructor : Opcode::call);
    out.setDepth(depth + 1);
}

void ExpressionGenerator::GenArgs(SymbolOffset procedure, const std::vector<TreeNode*>& arguments, Message wrongCount,
                                  std::string_view name) {
    const SymbolKind kind = module.at(procedure).kind;
    const bool external = kind == SymbolKind::external || kind == SymbolKind::hostMethod;
    const CallingType callingType =
        external ? module.at<ExternalRecord>(procedure).callingType : CallingType::leftToRight;
    const std::vector<SymbolOffset> parameters = module.parametersOf(procedure);
    const size_t most = callingType >= CallingType::variadic ? mostParameters : parameters.size();
    if (arguments.size() < parameters.size() || arguments.size() > most) return error(wrongCount, name);

    for (size_t i = 0; i < arguments.size(); ++i) {
        TreeNode& argument = *arguments[i];
        const bool marked = kind == SymbolKind::external && argument.kind == NodeKind::OP_BYVAL;
        if (!marked && !checkPlainArgument(argument, name, Message::illegalByValArgument)) continue;
        if (i < parameters.size()) {
            GenArg(argument, module.at(parameters[i]), external ? std::optional(callingType) : std::nullopt);
        } else {
            argumentOfAnyType(argument, callingType == CallingType::variadic);
        }
        if (marked) out.op(Opcode::markByValue);
    }
}

void ExpressionGenerator::GenArg(TreeNode& argument, const SymbolRecord& parameter,
                                 std::optional<CallingType> outside) {
    const Type wanted(parameter);
    const bool byValue = parameter.type & declared::byValueBit;
    if (wanted.isAny()) return argumentOfAnyType(argument, byValue);

    const Type given = withoutParentheses(argument).type;
    if (argument.kind == NodeKind::OP_PAREN && (given.isContainer() || declared::namesSymbol(given.word))) {
        return error(Message::illegalPassByValue);
    }
    if (!isVariable(argument)) return GenExpr(argument, wanted);
    if ((wanted.isContainer() || given.isContainer()) && given.word != wanted.word) {
        return error(Message::typeMismatchOn, argument.name);
    }
    if (wanted.isContainer() && declared::namesSymbol(given.word) && given != wanted) {
        return error(Message::typeMismatchOn, argument.name);
    }

    // A script procedure converts a variable of another type as it reads and assigns it. Others get a converted copy.
    const bool converts =
        wanted.isVariant() || (!outside && module.at(argument.symbol).kind != SymbolKind::hostProperty);
    const bool fits = wanted.isContainer() || given.value() == wanted || (converts && given.convertsTo(wanted));
    if (byValue || !fits || (outside == CallingType::host && wanted.isObject())) return GenExpr(argument, wanted);
    GenRef(argument, Access::address);
}

void ExpressionGenerator::argumentOfAnyType(TreeNode& argument, bool byValue) {
    if (!byValue && isVariable(argument)) return GenRef(argument, Access::address);
    TreeNode& value = argument.kind == NodeKind::OP_BYVAL ? argument[0] : argument;
    const Type type = GenTypeCheck(value);
    GenExpr(value, type.isScalar() ? declared::any : type);
}

}  // namespace vss
