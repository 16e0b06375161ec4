#include "script/compiler/codegen/statement_generator.h"

namespace vss {

void StatementGenerator::statement(const TreeNode& node) {
    switch (node.kind) {
    case NodeKind::LINENUM: GenLineMarker(node); return statement(node[0]);
    case NodeKind::LABELDEF: return GenLabelDefine(node);
    case NodeKind::DIMIDLIST: return GenList(node);
    case NodeKind::USESTMT: return out.op(Opcode::use, module.names.NameIntern(node[0].text));

    case NodeKind::IFBLOCK: return ifBlock(node);
    case NodeKind::IfGoto: return ifGoto(node);
    case NodeKind::SELECTBLOCK: return selectBlock(node);
    case NodeKind::DOBLOCK:
    case NodeKind::WHILEBLOCK: return doBlock(node);
    case NodeKind::FORBLOCK: return forBlock(node);
    case NodeKind::ITERBLOCK: return forallBlock(node);
    case NodeKind::GOTOSTMT: return jumpTo(node.token == "GOTO"_token ? Opcode::jump : Opcode::gosub, node[0]);
    case NodeKind::ONGOTOSTMT: return onGoto(node);
    case NodeKind::RETURNSTMT: return out.op(Opcode::gosubReturn);
    case NodeKind::EXITSTMT: return exit(node.token);
    case NodeKind::ENDSTMT: return out.op(Opcode::end);
    case NodeKind::STOPSTMT: return out.op(Opcode::stop);

    case NodeKind::ONERRORSTMT: return onError(node);
    case NodeKind::RESUMESTMT: return resume(node);
    case NodeKind::ERRORSTMT:
        expressions.GenExpr(node[0], declared::integer);
        if (node.optional(1)) expressions.GenExpr(node[1], declared::string);
        return out.op(node.optional(1) ? Opcode::raiseWithMessage : Opcode::raiseError);
    case NodeKind::ERRSTMT: expressions.GenExpr(node[0], declared::integer); return out.op(Opcode::setErr);
    case NodeKind::EXECUTESTMT: expressions.GenExpr(node[0], declared::string); return out.op(Opcode::execute);
    case NodeKind::ONEVENTSTMT: return onEvent(node);

    case NodeKind::ASSIGNMENTSTMT: return assignment(node);
    case NodeKind::SETSTMT:
    case NodeKind::CONSTRUCTOR: return setStatement(node);
    case NodeKind::BINDSTMT: return bind(node);
    case NodeKind::DESTRUCTOR: return deleteObject(node[0]);
    case NodeKind::SUBCALL:
        expressions.GenCall(node[0]);
        if (!node[0].type.isNoValue()) out.op(Opcode::pop);
        return;
    case NodeKind::ERASESTMT:
        for (const TreeNode* container : node[0]) erase(*container);
        return;
    case NodeKind::REDIMSTMT:
        for (const TreeNode* item : node[0]) redim(*item, node.token == "PRESERVE"_token);
        return;
    default: return node.kind >= NodeKind::PRINTSTMT ? fileStatement(node) : builtinStatement(node);
    }
}

void StatementGenerator::beginAssignment(const TreeNode& target) {
    if (expressions.isProperty(target)) return expressions.preparePropertySet(target);
    expressions.GenRef(target, Access::address);
}

void StatementGenerator::endAssignment(const TreeNode& target) {
    out.op(expressions.isProperty(target) ? Opcode::call : Opcode::assign);
}

void StatementGenerator::assignment(const TreeNode& node) {
    const TreeNode& target = node[0];
    if (target.type.isObject()) return expressions.error(Message::setRequired);
    beginAssignment(target);
    expressions.GenExpr(node[1], target.type);
    endAssignment(target);
}

void StatementGenerator::setStatement(const TreeNode& node) {
    const TreeNode& target = node[0];
    if (!target.type.isObject()) return expressions.error(Message::illegalSet);
    beginAssignment(target);
    if (node.kind == NodeKind::SETSTMT) {
        expressions.GenExpr(node[1], target.type);
    } else if (expressions.GenClassCompatible(node[1].type, target.type)) {
        expressions.construct(node[1], node.optional(2));
    } else {
        expressions.error(Message::typeMismatchOn, target.name);
    }
    endAssignment(target);
}

void StatementGenerator::bind(const TreeNode& node) {
    const TreeNode& target = node[0];
    const TreeNode& hostClass = node[1];
    if (expressions.isProperty(target)) return expressions.error(Message::illegalUseOfProperty, target.name);
    if (!target.type.isHostObject()) return expressions.error(Message::illegalSet);
    if (!hostClass.type.isHostObject()) return expressions.error(Message::notAHostClass, hostClass.name);
    if (!expressions.GenClassCompatible(hostClass.type, target.type)) {
        return expressions.error(Message::typeMismatchOn, target.name);
    }
    expressions.GenRef(target, Access::address);
    expressions.GenExpr(node[2], declared::string);
    out.op(Opcode::namedObject, hostClass.symbol);
    out.op(Opcode::assign);
}

void StatementGenerator::deleteObject(const TreeNode& object) {
    const bool isStorage = expressions.isVariable(object) && module.at(object.symbol).kind != SymbolKind::hostProperty;
    if (!isStorage || !object.type.isObject()) return expressions.error(Message::illegalDelete, object.name);
    expressions.GenRef(object, Access::address);
    out.op(Opcode::deleteObject);
}

void StatementGenerator::erase(const TreeNode& container) {
    const bool isAlias = container.kind == NodeKind::REF && module.at(container.symbol).kind == SymbolKind::alias;
    if (!container.type.isContainer() && !isAlias && !expressions.isListElement(container)) {
        return expressions.error(Message::illegalErase);
    }
    expressions.GenRef(container, Access::address);
    out.op(Opcode::erase);
}

void StatementGenerator::redim(const TreeNode& item, bool preserve) {
    const TreeNode& array = item[0];
    if (!item.optional(1)) return expressions.error(Message::redimNeedsBounds, array.name);
    for (const TreeNode* range : item[1]) {
        TreeNode& upper = (*range)[1];
        if (range->optional(0)) {
            expressions.GenExpr((*range)[0], declared::integer);
        } else {
            if (upper.kind == NodeKind::OP_BYVAL || upper.kind == NodeKind::OP_PAREN)
                expressions.error(Message::illegalByVal);
            expressions.GenConst(Cell::ofInteger(c.settings.arrayBase));
        }
        expressions.GenExpr(upper, declared::integer);
    }
    expressions.GenRef(array, Access::address);
    out.op(preserve ? Opcode::redimPreserve : Opcode::redim, array.symbol);
}

void StatementGenerator::onEvent(const TreeNode& node) {
    expressions.GenExpr(node[1], node[1].type);
    out.op(node.token == "CALL"_token ? Opcode::attachEvent : Opcode::detachEvent,
           module.at<ExternalRecord>(node[0].symbol).idLow);
    out.word(node.optional(2) ? node[2].symbol : 0);
}

void StatementGenerator::storage(const TreeNode& target) {
    if (expressions.isProperty(target)) return expressions.error(Message::illegalUseOfProperty, target.name);
    expressions.GenRef(target, Access::address);
}

}  // namespace vss
