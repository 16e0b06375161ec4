#include "script/compiler/codegen/intrinsics.h"

#include "script/compiler/codegen/expression_generator.h"
#include "script/compiler/scanner/keyword_table.h"

namespace vss {
namespace {

/// The functions have their ids in the order of their keywords.
constexpr int builtinIdOffset = 11;
constexpr int fileSubCodeOffset = -73;

/// INSTR's first argument is the optional one.
void GenInstr(const TreeNode& call, std::vector<TreeNode*>& arguments) {
    if (isAnyOf(call.token, "INSTR"_token, "INSTRB"_token) && arguments.size() == 2) {
        arguments.insert(arguments.begin(), nullptr);
    }
}

}  // namespace

Intrinsic intrinsicOf(Token keyword) {
    const std::string_view name = nameOf(keyword);
    const bool dollarForm = name.ends_with('$');
    const Token plain = dollarForm ? *ParseKeywordFind(name.substr(0, name.size() - 1)) : keyword;
    const bool file = plain >= "EOF"_token;
    const auto id = static_cast<uint8_t>(numberOf(plain) + (file ? fileSubCodeOffset : builtinIdOffset));
    return {file ? Opcode::file : Opcode::builtin, id, file ? fileInfo(id) : builtinInfo(id), dollarForm};
}

void ExpressionGenerator::GenIntrinsic(const TreeNode& call) {
    if (call.token == "YIELD"_token && !c.inProcedure()) return error(Message::outsideSubprogram);
    const Intrinsic intrinsic = intrinsicOf(call.token);
    const size_t count = intrinsic.info.operation.argumentCount;

    std::vector<TreeNode*> arguments = call[0].children;
    if (!arguments.empty() && arguments.back()->kind == NodeKind::VoidExpr) {
        return error(Message::emptyLastArgument, call.name);
    }
    GenInstr(call, arguments);
    const bool tooFewForInstr = isAnyOf(call.token, "INSTR"_token, "INSTRB"_token) && arguments.size() < 2;
    if (arguments.size() > count || tooFewForInstr) return error(Message::argumentCount, call.name);

    arguments.resize(count);
    const int errorsBefore = errors;
    for (size_t i = 0; i < count && errors == errorsBefore; ++i) {
        const bool present = arguments[i] && arguments[i]->kind != NodeKind::VoidExpr;
        intrinsicArgument(call, present ? arguments[i] : nullptr, intrinsic.info.parameters[i]);
    }
    out.opWithByte(intrinsic.opcode, intrinsic.id);
    if (intrinsic.dollarForm) out.op(Opcode::toString);
    if (call.type.isVariant()) out.op(Opcode::toVariant);
}

void ExpressionGenerator::intrinsicArgument(const TreeNode& call, TreeNode* argument, uint16_t parameter) {
    if (!argument) {
        if (!(parameter & signature::optional)) return error(Message::missingArgument, call.name);
        if (!(parameter & signature::compareMode)) return out.push(Opcode::pushEmpty);
        out.push(Opcode::integerWord);
        return out.word(module.comparesNoCase());
    }

    const Type type = GenTypeCheck(*argument);
    switch (declared::base(parameter)) {
    case signature::array:
        if (argument->kind == NodeKind::OP_PAREN && type.isContainer()) return error(Message::illegalPassByValue);
        if (!type.isArray()) return error(Message::typeMismatch);
        return GenRef(*argument, Access::address);
    case declared::any:
        // The size of a number is that of its variable; all else is measured by its value.
        if (type.isContainer() || type.isNoValue()) return error(Message::typeMismatch);
        return argumentOfAnyType(*argument, !type.isNumeric());
    default: return GenExpr(*argument, parameter & signature::asIs ? declared::any : declared::base(parameter));
    }
}

void ExpressionGenerator::GenErrFunction(const TreeNode& call) {
    const std::vector<TreeNode*>& arguments = call[0].children;
    const bool givesText = isAnyOf(call.token, "ERROR"_token, "ERROR$"_token);
    if (arguments.size() > (givesText ? 1U : 0U)) return error(Message::argumentCount, call.name);

    if (call.token == "ERR"_token) return out.push(Opcode::pushErr);
    if (call.token == "ERL"_token) {
        out.push(Opcode::pushErl);
        return out.op(Opcode::toLong);
    }
    if (!arguments.empty()) GenExpr(*arguments.front(), declared::integer);
    out.op(arguments.empty() ? Opcode::pushErrorMessage : Opcode::errorText);
    convert(declared::string, call.type);
}

void ExpressionGenerator::GenCoerce(const TreeNode& call) {
    GenExpr(call[0]);
    if (call.token == "CDAT"_token) out.op(Opcode::toDate);
    out.op(Opcode::toVariant + static_cast<int>(call.type.cellType()));
}

void ExpressionGenerator::GenListTag(const TreeNode& call) {
    const TreeNode& alias = call[0];
    if (alias.kind != NodeKind::REF || module.at(alias.symbol).kind != SymbolKind::alias) {
        return error(Message::listTagArgument);
    }
    out.op(Opcode::listTag, alias.symbol);
}

void ExpressionGenerator::GenIsElement(const TreeNode& call) {
    if (!isListElement(call[0])) return error(Message::isElementArgument);
    GenRef(call[0], Access::address);
    out.op(Opcode::isElement);
}

}  // namespace vss
