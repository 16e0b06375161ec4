/*
 * Turns the syntax trees of statements into opcodes: procedure frames, If and Select blocks,
 * loops, labels, jumps and error handling. A jump to a place not reached yet leaves its operand
 * open, and chains of such operands are resolved once the position is known. Open loops stand on
 * the `loops` stack, where exit() finds them by keyword, and `labels` keeps a label's position and
 * the jumps waiting for it. Blocks hand their inner statements to GenList(), which leads back to
 * statement().
 */
#include <algorithm>
#include <limits>

#include "script/compiler/codegen/statement_generator.h"

namespace vss {

void StatementGenerator::GenList(const TreeNode& statements) {
    for (const TreeNode* node : statements) statement(*node);
}

void StatementGenerator::GenLineMarker(const TreeNode& line) {
    c.statementPosition = line.position;
    out.setDepth(0);
    if (c.inProcedure() && markedLine == line.position.moduleLine) return out.op(Opcode::marker);
    markedLine = line.position.moduleLine;
    out.op(Opcode::lineMarker, *markedLine);
}

// With a null node there is no body, only the calls to the parent class and the end. The parent's
// constructor runs before the body, the parent's destructor after it.
void StatementGenerator::procedure(const TreeNode* node) {
    const ClassRecord* owner = c.inClass() ? &module.at<ClassRecord>(c.container) : nullptr;
    if (owner && owner->parent && owner->constructor == c.procedure.symbol) {
        if (node) GenLineMarker((*node)[0]);
        callParentConstructor(node ? (*node)[0].optional(0) : nullptr);
    }
    if (node) {
        GenList((*node)[1]);
        GenLineMarker((*node)[2]);
    }
    callParentDestructor();
    out.op(Opcode::endProcedure);
}

void StatementGenerator::callParentConstructor(const TreeNode* clause) {
    const SymbolOffset parent = module.at<ClassRecord>(c.container).parent;
    const SymbolOffset constructor = module.at<ClassRecord>(parent).constructor;
    out.op(Opcode::prepareExactMethod, constructor);
    if (clause) {
        expressions.GenArgs(constructor, clause->subscripts(), Message::constructorArgumentCount, (*clause)[0].name);
    } else if (module.at<SignatureRecord>(constructor).parameterCount > 0) {
        // Without a clause the constructor passes on its own parameters, so they have to fit the
        // parent's. Those not taken by value go by address, so that both constructors work on the
        // same variable.
        for (const SymbolOffset parameter : module.parametersOf(c.procedure.symbol)) {
            const bool byValue = module.at(parameter).type & declared::byValueBit;
            expressions.variable(parameter, byValue ? Access::value : Access::address);
        }
    }
    out.op(Opcode::call);
}

// Does nothing except in the destructor of a class that has a parent. exit() calls it too, so that
// leaving early does not skip the parent's part.
void StatementGenerator::callParentDestructor() {
    if (!c.inClass()) return;
    const auto& owner = module.at<ClassRecord>(c.container);
    if (!owner.parent || owner.destructor != c.procedure.symbol) return;
    out.op(Opcode::prepareExactMethod, module.at<ClassRecord>(owner.parent).destructor);
    out.op(Opcode::call);
}

void StatementGenerator::ifBlock(const TreeNode& block) {
    const TreeNode* otherwise = block.optional(1);
    JumpChain toEnd;
    for (const TreeNode* part : block[0]) {
        const TreeNode& condition = (*part)[0];
        GenLineMarker(condition);
        expressions.GenExpr(condition[0]);
        const uint16_t toNextPart = out.jumpForward(Opcode::jumpIfFalse);
        GenList((*part)[1]);
        // The last part reaches the end by itself, so it needs a jump only when an Else follows.
        if (otherwise || part != block[0].children.back()) {
            // RESUME NEXT after the part's last statement must find the jump, not the next part.
            out.op(Opcode::marker);
            toEnd.push_back(out.jumpForward(Opcode::jump));
        }
        out.GenJumpResolve(toNextPart);
    }
    if (otherwise) GenList((*otherwise)[1]);
    out.GenJumpChainResolve(toEnd);
    if (block.optional(2)) GenLineMarker(block[2]);
}

void StatementGenerator::ifGoto(const TreeNode& node) {
    GenLineMarker(node[0]);
    expressions.GenExpr(node[0][0]);
    const uint16_t over = out.jumpForward(Opcode::jumpIfFalse);
    jumpTo(Opcode::jump, node[1]);
    out.GenJumpResolve(over);
}

// The selector stays on the stack during the tests and is popped once on each path: before the
// body of the case that matches, or after the last case has failed. For `Case 1, 5 To 9` and a
// selector of 7 the first test fails and falls through to the second, whose success leads to the
// body.
void StatementGenerator::selectBlock(const TreeNode& block) {
    GenLineMarker(block[0]);
    expressions.GenExpr(block[0][0]);
    const Type type = block[0][0].type.value();
    const Type selector = type.isScalar() ? type : declared::variant;

    JumpChain toEnd;
    for (const TreeNode* part : block[1]) {
        const TreeNode& items = (*part)[1];
        c.statementPosition = (*part)[0].position;
        JumpChain toMatch;
        for (const TreeNode* item : items) {
            caseTest(*item, selector);
            if (item != items.children.back()) toMatch.push_back(out.jumpForward(Opcode::jumpIfTrue));
        }
        const uint16_t toNextCase = out.jumpForward(Opcode::jumpIfFalse);
        out.GenJumpChainResolve(toMatch);
        out.op(Opcode::pop);
        GenList((*part)[2]);
        out.op(Opcode::marker);
        toEnd.push_back(out.jumpForward(Opcode::jump));
        out.GenJumpResolve(toNextCase);
    }
    out.op(Opcode::pop);
    if (block.optional(2)) GenList(block[2][0]);
    out.GenJumpChainResolve(toEnd);
}

// Leaves one truth value above the selector. A range tests both ends: for 7 in 5 To 9 the stack
// goes from 7 to 7 7, 7 True, 7 True 7, 7 True True and 7 True. copySecond is needed because the
// first result covers the selector.
void StatementGenerator::caseTest(const TreeNode& item, Type selector) {
    out.setDepth(1);
    out.push(Opcode::copyTop);
    if (item.kind == NodeKind::CASEISEXPR) return compareWithSelector(item[0].kind, selector, item[1]);
    compareWithSelector(NodeKind::OP_GE, selector, item[0]);
    out.push(Opcode::copySecond);
    compareWithSelector(NodeKind::OP_LE, selector, item[1]);
    out.op(Opcode::logicalAnd);
}

void StatementGenerator::compareWithSelector(NodeKind relation, Type selector, TreeNode& value) {
    const Type type = expressions.GenTypeCheck(value);
    const Type common = type.isScalar() ? expressions.comparisonOperandType(selector, type) : declared::any;
    // The selector is on the stack already, so only the value is converted, and never to a narrower type.
    const bool converted = common == selector;
    expressions.GenExpr(value, converted ? selector : declared::any);
    expressions.compare(relation, selector, converted ? selector : type);
}

void StatementGenerator::doBlock(const TreeNode& block) {
    // `leaves` asks for the opcode that jumps out, otherwise for the one that jumps back. Until
    // leaves on true and repeats on false; While is the reverse.
    const auto leavesWhen = [](const TreeNode& test, bool leaves) {
        return (test.kind == NodeKind::UntilExpr) == leaves ? Opcode::jumpIfTrue : Opcode::jumpIfFalse;
    };
    GenLineMarker(block[0]);
    GenExitPush(block.kind == NodeKind::DOBLOCK ? "DO"_token : "WHILE"_token);
    const uint16_t top = out.position();
    out.op(Opcode::marker);
    if (const TreeNode* test = block.optional(1)) {
        expressions.GenExpr((*test)[0]);
        loops.back().exits.push_back(out.jumpForward(leavesWhen(*test, true)));
    }
    GenList(block[2]);
    GenLineMarker(block[3]);
    const TreeNode* test = block.optional(4);
    if (test) expressions.GenExpr((*test)[0]);
    out.jumpBack(test ? leavesWhen(*test, false) : Opcode::jump, top);
    endLoop();
}

void StatementGenerator::forBlock(const TreeNode& block) {
    const TreeNode& header = block[0][0];
    const Type type = header[0].type;
    GenLineMarker(block[0]);
    // Start, limit and step are evaluated once and converted to the loop variable's type, since
    // forNext goes back only to the body. forStart carries an exit jump, so the body can be
    // skipped altogether.
    expressions.GenRef(header[0], Access::address);
    expressions.GenExpr(header[1], type);
    expressions.GenExpr(header[2], type);
    if (header.optional(3)) {
        expressions.GenExpr(header[3], type);
    } else if (type == declared::integer || type.isVariant()) {
        out.push(Opcode::integerOne);
    } else {
        out.push(Opcode::typedOne);
        out.byte(static_cast<int>(type.cellType()));
    }
    expressions.variable(block.symbol, Access::address);
    GenExitPush("FOR"_token);
    loops.back().exits.push_back(out.jumpForward(Opcode::forStart));

    const uint16_t body = out.position();
    GenList(block[1]);
    GenLineMarker(block[2]);
    expressions.variable(block.symbol, Access::address);
    out.jumpBack(Opcode::forNext, body);
    endLoop();
}

void StatementGenerator::forallBlock(const TreeNode& block) {
    const TreeNode& header = block[0][0];
    const SymbolOffset alias = header[0].symbol;
    GenLineMarker(block[0]);
    expressions.GenRef(header[1], Access::value);
    GenExitPush("FORALL"_token);
    out.op(Opcode::forAllStart, alias);
    // The exit is the second operand, after the alias, so it is left open here by itself rather
    // than through jumpForward().
    loops.back().exits.push_back(out.forwardOperand());

    const uint16_t body = out.position();
    GenList(block[1]);
    GenLineMarker(block[2]);
    out.op(Opcode::forAllNext, alias);
    out.backwardOperand(body);
    endLoop();
}

void StatementGenerator::GenExitPush(Token keyword) {
    loops.push_back({keyword});
}

void StatementGenerator::endLoop() {
    out.GenJumpChainResolve(loops.back().exits);
    loops.pop_back();
}

// The procedure's own keyword is tried first, then the loops from the innermost outwards: Exit For
// in a Do loop inside a For loop leaves both.
void StatementGenerator::exit(Token keyword) {
    if (c.inProcedure() && keyword == c.procedure.keyword) {
        callParentDestructor();
        return out.op(Opcode::exitProcedure);
    }
    const auto loop =
        std::find_if(loops.rbegin(), loops.rend(), [&](const Loop& open) { return open.keyword == keyword; });
    if (loop == loops.rend()) return expressions.error(Message::illegalExit, nameOf(keyword));
    loop->exits.push_back(out.jumpForward(Opcode::jump));
}

void StatementGenerator::GenLabelDefine(const TreeNode& node) {
    Label& label = labels[node.name];
    c.statementPosition = node.position;
    if (label.position) expressions.error(Message::duplicateLabel, node.name);
    label.position = out.position();
    out.GenJumpChainResolve(label.waiting);
    // The code after a label can be reached from another line, so the next statement must state
    // its line in full.
    markedLine.reset();
}

void StatementGenerator::GenLabelOperand(const TreeNode& node) {
    Label& label = labels[node.name];
    if (label.position) return out.backwardOperand(*label.position);
    label.waiting.push_back(out.forwardOperand());
}

void StatementGenerator::jumpTo(Opcode opcode, const TreeNode& label) {
    out.op(opcode);
    GenLabelOperand(label);
}

void StatementGenerator::onGoto(const TreeNode& node) {
    const size_t count = node[1].children.size();
    // The count is written as one byte, so 255 labels are the limit.
    if (count > std::numeric_limits<uint8_t>::max()) return expressions.error(Message::tooManyLabels);
    expressions.GenExpr(node[0], declared::integer);
    out.opWithByte(node.token == "GOTO"_token ? Opcode::onGoto : Opcode::onGosub, static_cast<int>(count));
    for (const TreeNode* label : node[1]) GenLabelOperand(*label);
}

void StatementGenerator::onError(const TreeNode& node) {
    const TreeNode* target = node.optional(1);
    // A number as the target, as in On Error GoTo 0, turns handling off; no target at all means
    // Resume Next.
    if (target && target->kind == NodeKind::NCONST) return out.op(Opcode::onErrorOff, node.number.integer);

    // The executor keeps the handlers in force itself, so the slot is the same for all.
    constexpr int handlerSlot = 0;
    out.op(target ? Opcode::onErrorGoto : Opcode::onErrorResumeNext, node.number.integer);
    out.word(handlerSlot);
    if (!target) return;
    out.op(Opcode::resetStack);
    jumpTo(Opcode::jump, *target);
}

void StatementGenerator::resume(const TreeNode& node) {
    const TreeNode* target = node.optional(0);
    if (target && target->kind == NodeKind::LABELREF) return jumpTo(Opcode::resumeLabel, *target);
    // Also reached with a target that is not a label, which is then ignored.
    out.op(node.token == "NEXT"_token ? Opcode::resumeNext : Opcode::resume);
}

}  // namespace vss
