/*
 * Gives constants and built-in calls their types, and constants their values as well. Each action
 * changes the node it receives and returns that same node. Number literals are parsed here, and
 * constants of the host are fetched from the client and turned into ordinary string or number
 * nodes. A literal or host constant that fails is reported, and the node still gets a type.
 */
#include <cstring>
#include <numbers>

#include "script/compiler/codegen/intrinsics.h"
#include "script/compiler/compile_context.h"
#include "script/compiler/scanner/characters.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/session/session.h"
#include "script/runtime/value/number_parser.h"

namespace vss {
namespace {

ParseStatus parseLiteral(std::string_view text, bool isFloat, Cell& number) {
    // Without a suffix, a literal with a fraction or exponent token becomes a double, and other
    // literals take the smallest type that fits.
    ValType requested = isFloat ? ValType::doubleReal : smallestFittingType;
    // The text must not be empty. A suffix overrides the type chosen above and is cut off before
    // parsing; one that means string is refused.
    if (const uint16_t suffix = LexSuffixType(text.back())) {
        requested = Type(suffix).cellType();
        text.remove_suffix(1);
    }
    return requested == ValType::string ? ParseStatus::notANumber : NumParse(text, number, requested);
}

Cell literalValue(CompileContext& c, const TreeNode& constant) {
    // Integer 0 stands in when parsing is refused before it starts, as for a string suffix.
    Cell number = Cell::ofInteger(0);
    switch (parseLiteral(constant.text, constant.token == "<floatconst>"_token, number)) {
    case ParseStatus::ok: break;
    case ParseStatus::overflow: CompReportError(c, Message::numericOverflow); break;
    case ParseStatus::underflow: CompReportError(c, Message::numericUnderflow); break;
    case ParseStatus::notANumber: CompReportError(c, Message::illegalNumber); break;
    }
    return number;
}

}  // namespace

TreeNode* SemNumber(CompileContext& c, TreeNode* constant) {
    switch (constant->token) {
    // NOTHING has a type but no cell, so it returns before the type is taken from the number
    // below.
    case "NOTHING"_token: constant->type = declared::noValue; return constant;
    case "TRUE"_token: constant->number = Cell::ofBoolean(true); break;
    case "FALSE"_token: constant->number = Cell::ofBoolean(false); break;
    case "NULL"_token: constant->number = Cell::ofNull(); break;
    case "PI"_token: constant->number = Cell::ofDouble(std::numbers::pi); break;
    default: constant->number = literalValue(c, *constant); break;
    }
    constant->type = Type::ofCell(constant->number.type());
    return constant;
}

TreeNode* SemString(TreeNode* constant) {
    constant->text = Scanner::unquote(constant->text);
    constant->type = declared::string;
    return constant;
}

TreeNode* SemHostConst(CompileContext& c, TreeNode* constant) {
    Session& session = c.module.session;
    // Drops the first character, which is not part of the name the host is asked for.
    const std::string name = constant->text.substr(1);
    // Kept in a local variable so that it outlives the call that receives its characters.
    const Value nameString(session.newString(name));
    // Starts as zeros, so a client that leaves the reply alone has not marked the constant as
    // known.
    VSSHOSTCONSTANT reply{};
    session.SesCallClient(VSS_REQUEST_CONSTANT, const_cast<char*>(session.hostString(nameString->string)), &reply);

    Cell given;
    std::memcpy(&given, &reply.value, sizeof given);
    // Strips the other bits of the type word first, since the range test below compares the bare
    // type.
    given.typeWord &= VSS_DATA_TYPE_MASK;
    // Types beyond string cannot become constants, even if the host knows the name.
    if (!reply.known || given.type() > ValType::string) {
        CompReportError(c, Message::illegalHostConstant, name);
        given = Cell::ofInteger(0);
    }
    const Value value(given);
    constant->type = Type::ofCell(value->type());
    // The node changes its kind here, so later stages see a plain literal and no longer a host
    // constant.
    if (constant->type.isString()) {
        constant->kind = NodeKind::SCONST;
        constant->text = value->text();
    } else {
        constant->kind = NodeKind::NCONST;
        constant->number = *value;
    }
    return constant;
}

// The token alone settles the result: its table name becomes the name of the call, and the
// intrinsic's entry supplies the type.
TreeNode* SemIntrinsic(TreeNode* call) {
    call->name = nameOf(call->token);
    call->type = intrinsicOf(call->token).resultType();
    return call;
}

TreeNode* SemCoerce(TreeNode* call) {
    switch (call->token) {
    case "CCUR"_token: call->type = declared::currency; break;
    case "CDBL"_token: call->type = declared::doubleReal; break;
    case "CINT"_token: call->type = declared::integer; break;
    case "CLNG"_token: call->type = declared::longInteger; break;
    case "CSNG"_token: call->type = declared::single; break;
    case "CSTR"_token: call->type = declared::string; break;
    // CVAR and CDAT both end up here and give a variant.
    default: call->type = declared::variant; break;
    }
    return call;
}

TreeNode* SemErrFunction(TreeNode* call) {
    call->name = nameOf(call->token);
    switch (call->token) {
    case "ERL"_token: call->type = declared::longInteger; break;
    case "ERR"_token: call->type = declared::integer; break;
    case "ERROR$"_token: call->type = declared::string; break;
    // ERROR without the dollar sign gives a variant; only ERROR$ is typed as a string.
    default: call->type = declared::variant; break;
    }
    return call;
}

TreeNode* SemListTag(TreeNode* call) {
    call->type = declared::string;
    return call;
}

TreeNode* SemIsElement(TreeNode* call) {
    // The answer is typed as an integer, not as a boolean.
    call->type = declared::integer;
    return call;
}

}  // namespace vss
