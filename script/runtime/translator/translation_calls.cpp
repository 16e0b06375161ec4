/*
 * Translates calls, NEW and event statements. A call comes in two halves: the prepare opcode
 * records a pending call and raises the floor of the stack, the arguments are pushed by ordinary
 * instructions, and call takes the record back and picks the direct or the linked form. Pending
 * calls form a stack of their own, so a call may stand among the arguments of another.
 */
#include "script/compiler/module/module.h"
#include "script/runtime/executor/call_steps.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/object_steps.h"
#include "script/runtime/translator/translation.h"

namespace vss {
namespace {

using Receiver = CallSite::Receiver;

bool isScriptProcedure(SymbolKind kind) {
    return kind == SymbolKind::function || kind == SymbolKind::sub;
}

/// The declared type of a FUNCTION's result, if typed steps can work on it. Unlike the host, a script keeps its word.
ValType typedResult(const SymbolRecord& procedure) {
    if (procedure.type == declared::integer) return ValType::integer;
    if (procedure.type == declared::longInteger) return ValType::longInteger;
    return procedure.type == declared::doubleReal ? ValType::doubleReal : ValType::empty;
}

}  // namespace

void Translation::prepareCall() {
    const auto& callee = module.at<SignatureRecord>(wordOperand());
    const bool ofCell = opcode() == Opcode::prepareMethod;
    // Script procedures may be prepared in any of the ways, host methods just on a receiver from
    // the stack, and externals just by a plain call.
    requireSound(isScriptProcedure(callee.kind) || (callee.kind == SymbolKind::hostMethod && ofCell) ||
                 (callee.kind == SymbolKind::external && opcode() == Opcode::prepareCall));
    // The receiver is on top now and must be in its cell before the floor rises above it.
    if (ofCell) stack.settle(1);
    beginCall(wordOperand(), callee.hasResult());
}

void Translation::beginCall(SymbolOffset symbol, bool hasResult) {
    // Depth and floor are saved before either changes. At depth 4 with a result, firstCell is 4,
    // the floor becomes 5 and the arguments start there.
    pendingCalls.push_back({opcode(), symbol, hasResult, stack.depth(), stack.floor});
    if (hasResult) stack.pushConstant({});
    stack.floor = stack.depth();
}

void Translation::newObject() {
    const SymbolOffset classSymbol = wordOperand();
    const SymbolOffset constructor = module.at<ClassRecord>(classSymbol).constructor;
    if (opcode() == Opcode::newScriptObject) {
        requireSound(module.at(constructor).kind == SymbolKind::sub);
        // The object is made before the arguments are evaluated. It stays just below the
        // constructor's cells, serves as its receiver and remains as the value of NEW.
        stack.operate(objectStep(opcode()), 0, 1).number = classSymbol;
        return beginCall(constructor, module.at<SignatureRecord>(constructor).hasResult());
    }
    beginCall(classSymbol, false);
    // Without a constructor there are no arguments to wait for, so the creation is added at once.
    if (!constructor) call();
}

void Translation::call() {
    requireSound(!pendingCalls.empty());
    const PendingCall pending = pendingCalls.back();
    // Counted before the outer floor returns: a depth of 7 over a floor of 5 means 2 arguments.
    const size_t arguments = stack.depth() - stack.floor;
    pendingCalls.pop_back();
    // Needed before any step is added, because the result cell lies under the floor of the call
    // and could not be taken otherwise.
    stack.floor = pending.outerFloor;

    if (pending.preparedBy == Opcode::newHostObject) {
        Instruction& creation = stack.operate(objectStep(Opcode::newHostObject), arguments, 1);
        creation.number = pending.symbol;
        creation.left = stack.cellOffset(pending.firstCell);
        return;
    }
    const auto& callee = module.at<SignatureRecord>(pending.symbol);
    const bool isExternal = !isScriptProcedure(callee.kind);
    // The number of arguments is checked here for script procedures, not for external or host
    // ones.
    requireSound(isExternal || arguments == callee.parameterCount);
    if (!isExternal && pending.preparedBy == Opcode::prepareCall && !callee.has(symbolFlag::imported))
        directCall(pending);
    else
        linkedCall(pending, isExternal);
    // Comes last, as operate leaves cells of unknown type. With the type restored, typed steps can
    // work on the result.
    if (!isExternal && pending.hasResult) stack.top().type = typedResult(callee);
}

void Translation::directCall(const PendingCall& pending) {
    Routine& callee = module.runtime().routine(pending.symbol);
    const size_t count = callee.parameters.size();
    bool needsConversion = false;
    for (size_t index = 0; index < count; ++index) {
        const Routine::Parameter& parameter = callee.parameters[index];
        // The first argument lies deepest: of 3, index 0 is top(2). Types are read here because
        // operate pops the operands.
        const ValType given = stack.top(count - 1 - index).type;
        // An argument of unknown type counts as needing conversion, as does one whose type differs
        // from that of its by-value parameter.
        needsConversion |= parameter.byValue && (given == ValType::empty || given != parameter.type->cellType());
    }

    const size_t cells = count + pending.hasResult;
    // The result cell holds a pending EMPTY, which need not be written if nothing above it can
    // fail before the call.
    if (pending.hasResult) stack.skipWriting(pending.firstCell);
    Instruction& instruction = stack.operate(callStep(), cells, pending.hasResult);
    instruction.routine = &callee;
    instruction.left = stack.cellOffset(pending.firstCell);
    instruction.number = needsConversion;
}

void Translation::linkedCall(const PendingCall& pending, bool isExternal) {
    const Opcode by = pending.preparedBy;
    const Receiver receiver = by == Opcode::prepareCall                                      ? Receiver::none
                              : by == Opcode::prepareMethod || by == Opcode::newScriptObject ? Receiver::cell
                                                                                             : Receiver::me;
    const bool overridable = by == Opcode::prepareMethod || by == Opcode::prepareOwnMethod;
    const Step step = isExternal ? externalCallStep() : linkedCallStep();
    Instruction& instruction = stack.operate(step, stack.depth() - pending.firstCell, pending.hasResult);
    // The instruction keeps a pointer to the call site, so the container must not move its
    // elements as more are added.
    instruction.call =
        &routine.callSites.emplace_back(CallSite{pending.symbol, receiver, overridable, pending.hasResult});
    instruction.left = stack.cellOffset(pending.firstCell);
    // The receiver lies under the result, if there is one, so a further step removes it from
    // there. A NEW skips this, since its receiver is the value wanted.
    if (by == Opcode::prepareMethod)
        stack.operate(dropReceiverStep(), 1 + pending.hasResult, pending.hasResult).number = pending.hasResult;
}

void Translation::event() {
    const SymbolOffset handler = wordOperand(1);
    // A handler of 0 is accepted for detaching alone; any other must be a SUB.
    requireSound(handler ? module.at(handler).kind == SymbolKind::sub : opcode() == Opcode::detachEvent);
    Instruction& instruction = stack.operate(objectStep(opcode()), 1, 0);
    instruction.immediate = wordOperand(0);
    instruction.number = handler;
}

}  // namespace vss
