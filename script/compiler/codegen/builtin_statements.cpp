#include <limits>

#include "script/compiler/codegen/statement_generator.h"
#include "script/runtime/files/open_mode.h"

namespace vss {
namespace {

using declared::any;
using declared::integer;
using declared::longInteger;
using declared::string;

FileMode modeOf(const TreeNode* word) {
    switch (word ? word->token : Token{}) {
    case "RANDOM"_token: return FileMode::random;
    case "BINARY"_token: return FileMode::binary;
    case "INPUT"_token: return FileMode::input;
    case "OUTPUT"_token: return FileMode::output;
    case "APPEND"_token: return FileMode::append;
    default: return FileMode::unspecified;
    }
}

FileAccess accessOf(const TreeNode* words) {
    if (!words) return FileAccess::unspecified;
    if (!words->children.empty()) return FileAccess::readWrite;
    return words->token == "READ"_token ? FileAccess::read : FileAccess::write;
}

FileLock lockOf(const TreeNode* words) {
    if (!words) return FileLock::unspecified;
    if (words->token == "SHARED"_token) return FileLock::shared;
    if (!words->children.empty()) return FileLock::readWrite;
    return words->token == "READ"_token ? FileLock::read : FileLock::write;
}

}  // namespace

void StatementGenerator::emit(BuiltinId id) {
    out.opWithByte(Opcode::builtin, static_cast<int>(id));
}

void StatementGenerator::emit(FileCode code) {
    out.opWithByte(Opcode::file, static_cast<int>(code));
}

void StatementGenerator::operands(const TreeNode& node, std::initializer_list<Type> types, size_t first) {
    for (const Type type : types) expressions.optionalExpression(node.optional(first++), type);
}

void StatementGenerator::builtin(const TreeNode& node, BuiltinId id, std::initializer_list<Type> types) {
    operands(node, types);
    emit(id);
}

void StatementGenerator::file(const TreeNode& node, FileCode code, std::initializer_list<Type> types) {
    operands(node, types);
    emit(code);
}

void StatementGenerator::stringStatement(const TreeNode& node, BuiltinId id, std::initializer_list<Type> types) {
    if (!node[0].type.isString() && !node[0].type.isVariant()) return expressions.error(Message::typeMismatch);
    storage(node[0]);
    operands(node, types, 1);
    emit(id);
}

void StatementGenerator::builtinStatement(const TreeNode& node) {
    if (node.kind == NodeKind::RANDOMIZESTMT) {
        if (node.optional(0)) return builtin(node, BuiltinId::randomize, {declared::single});
        emit(BuiltinId::timer);
        return emit(BuiltinId::randomize);
    }
    if (node.kind == NodeKind::SENDKEYSSTMT) {
        if (node.optional(1)) return builtin(node, BuiltinId::sendKeys, {string, integer});
        expressions.GenExpr(node[0], string);
        out.push(Opcode::integerZero);
        return emit(BuiltinId::sendKeys);
    }
    switch (node.token) {
    case "BEEP"_token: return emit(BuiltinId::beep);
    case "YIELD"_token: return emit(BuiltinId::yield);
    case "ACTIVATEAPP"_token: return builtin(node, BuiltinId::activateApp, {string});
    case "RUN"_token: return builtin(node, BuiltinId::run, {string, string});
    case "MESSAGEBOX"_token: return builtin(node, BuiltinId::messageBox, {string, integer, string});
    case "DATE"_token:
    case "DATE$"_token: return builtin(node, BuiltinId::setDate, {any});
    case "TIME"_token:
    case "TIME$"_token: return builtin(node, BuiltinId::setTime, {any});
    case "LSET"_token: return stringStatement(node, BuiltinId::lset, {string});
    case "RSET"_token: return stringStatement(node, BuiltinId::rset, {string});
    case "MID"_token:
    case "MID$"_token: return stringStatement(node, BuiltinId::mid, {longInteger, longInteger, string});
    default: return stringStatement(node, BuiltinId::midB, {longInteger, longInteger, string});
    }
}

void StatementGenerator::fileStatement(const TreeNode& node) {
    switch (node.kind) {
    case NodeKind::PRINTSTMT:
    case NodeKind::WRITESTMT: return print(node);
    case NodeKind::INPUTSTMT: return input(node);
    case NodeKind::OPENSTMT: return open(node);
    case NodeKind::LOCKSTMT: return lock(node);
    case NodeKind::CLOSESTMT:
        for (TreeNode* number : node) {
            expressions.optionalExpression(number, integer);
            emit(FileCode::close);
        }
        return;
    case NodeKind::PUTSTMT:
        operands(node, {integer, longInteger});
        storage(node[2]);
        return emit(node.token == "GET"_token ? FileCode::get : FileCode::put);
    default: break;
    }
    switch (node.token) {
    case "RESET"_token: return emit(FileCode::reset);
    case "SEEK"_token: return file(node, FileCode::seek, {integer, longInteger});
    case "WIDTH"_token: return file(node, FileCode::width, {integer, integer});
    case "SETFILEATTR"_token: return file(node, FileCode::setAttributes, {string, integer});
    case "NAME"_token: return file(node, FileCode::rename, {string, string});
    case "FILECOPY"_token: return file(node, FileCode::copy, {string, string});
    case "KILL"_token: return file(node, FileCode::kill, {string});
    case "MKDIR"_token: return file(node, FileCode::makeDirectory, {string});
    case "RMDIR"_token: return file(node, FileCode::removeDirectory, {string});
    case "CHDIR"_token: return file(node, FileCode::changeDirectory, {string});
    default: return file(node, FileCode::changeDrive, {string});
    }
}

void StatementGenerator::itemCount(size_t count) {
    if (count > std::numeric_limits<uint8_t>::max()) expressions.error(Message::tooManyItems);
    out.byte(static_cast<int>(count));
}

void StatementGenerator::print(const TreeNode& node) {
    const bool toFile = node.optional(0);
    if (toFile) expressions.GenExpr(node[0], integer);

    size_t count = 0;
    bool keepLineOpen = false;
    for (TreeNode* item : node[1]) {
        keepLineOpen = item->kind == NodeKind::PrintSemi || item->kind == NodeKind::PrintComma;
        if (item->kind == NodeKind::PrintSemi) continue;
        ++count;
        if (item->kind == NodeKind::PrintComma) {
            out.push(Opcode::printZone);
        } else if (item->kind == NodeKind::TabExpr || item->kind == NodeKind::SpcExpr) {
            expressions.GenExpr((*item)[0], integer);
            out.op(item->kind == NodeKind::TabExpr ? Opcode::tab : Opcode::spc);
        } else {
            expressions.GenExpr(*item);
        }
    }

    if (!toFile) {
        out.op(keepLineOpen ? Opcode::printOpen : Opcode::printLine);
    } else if (node.kind == NodeKind::WRITESTMT) {
        emit(FileCode::write);
    } else {
        emit(keepLineOpen ? FileCode::printOpen : FileCode::printLine);
    }
    itemCount(count);
}

void StatementGenerator::input(const TreeNode& node) {
    expressions.GenExpr(node[0], integer);
    for (const TreeNode* target : node[1]) storage(*target);
    if (node.token == "LINE"_token) return emit(FileCode::lineInput);
    emit(FileCode::input);
    itemCount(node[1].children.size());
}

void StatementGenerator::open(const TreeNode& node) {
    expressions.GenExpr(node[0], string);
    out.push(Opcode::integerWord);
    out.word(OpenMode{modeOf(node.optional(1)), accessOf(node.optional(2)), lockOf(node.optional(3))}.word());
    operands(node, {integer, integer}, 4);
    emit(FileCode::open);
}

void StatementGenerator::lock(const TreeNode& node) {
    TreeNode* first = node.optional(1);
    TreeNode* last = node.optional(2);
    expressions.GenExpr(node[0], integer);
    if (first) {
        expressions.GenExpr(*first, longInteger);
    } else {
        out.push(last ? Opcode::longOne : Opcode::longZero);
    }
    if (last) {
        expressions.GenExpr(*last, longInteger);
    } else {
        out.push(first ? Opcode::copyTop : Opcode::longZero);
    }
    emit(node.token == "LOCK"_token ? FileCode::lock : FileCode::unlock);
}

}  // namespace vss
