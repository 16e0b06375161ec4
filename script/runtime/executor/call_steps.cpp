/*
 * Finds the routine a call means, checks its arguments and room, and hands results back to the
 * caller. Calls into script code end in ExecCallEnter, which gives the callee's first instruction,
 * so the executor's loop simply goes on there; calls to the host or a library finish within their
 * own step. The context has to be published before any of this, since errors, frame changes and
 * the final return rely on the caller's position and stack top.
 */
#include "script/runtime/executor/call_steps.h"

#include "platform/system/clock.h"
#include "platform/system/scoped.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/object_steps.h"
#include "script/runtime/external/host_call.h"
#include "script/runtime/external/library_call.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/script_object.h"

namespace vss {
namespace {

using Receiver = CallSite::Receiver;

// Preparing comes first, because the entry is read from the routine afterwards. Room and arguments
// are dealt with before the push, so an error here still belongs to the caller's frame and the
// line of the call.
const Instruction* ExecCallEnter(Context& context, Routine& callee, char* base, ObjScript* object) {
    callee.prepare();
    if (!CtxCheckFrameRoom(context, callee, base)) raise(Error::outOfStackSpace);
    coerceArguments(context.session, callee, base);
    ExecFramePush(context, callee, base, object);
    return callee.entry;
}

Cell& receiverCell(Context& context, const Instruction& at) {
    return dereference(context.session, cellAt(context.frame->base, at.left - sizeof(Cell)));
}

// The call site caches its callee. An overridable site is looked up again when the receiver's
// class differs from last time, and any site when the link epoch has moved. An overridable site
// needs a non-null object.
Routine& calleeOf(Context& context, const CallSite& site, const ObjScript* object) {
    const ScriptClass* receiverClass = site.overridable ? &object->scriptClass() : nullptr;
    if (site.epoch != context.session.linkEpoch || site.receiverClass != receiverClass) {
        const SymbolRef declared{&context.module(), site.symbol};
        const SymbolRef found =
            site.overridable ? object->ExecMethodResolve(declared) : SymResolveExternal(site.symbol, context.module());
        // The cache is written only once the lookup has come back, so one that raises leaves the
        // old entry as it was.
        site.callee = &found.module->runtime().routine(found.symbol);
        site.receiverClass = receiverClass;
        site.epoch = context.session.linkEpoch;
    }
    return *site.callee;
}

const Instruction* linkedCall(Context& context, const Instruction& at) {
    const CallSite& site = *at.call;
    ObjScript* object = site.receiver == Receiver::me     ? context.frame->object
                        : site.receiver == Receiver::cell ? &ObjCheckAlive<ObjScript>(receiverCell(context, at))
                                                          : nullptr;
    if (site.receiver == Receiver::me && !object) raise(Error::objectNotSet);

    Routine& callee = calleeOf(context, site, object);
    // Converting an argument may call the host, which must not unload the callee meanwhile.
    const platform::Scoped busy(callee.module.pendingCalls, callee.module.pendingCalls + 1);
    // The callee's frame begins where the arguments already lie, so they are not copied.
    return ExecCallEnter(context, callee, context.frame->base + at.left, object);
}

/// An EMPTY receiver stands for the application's default object, which has no handle.
Ref<ObjInstance> hostReceiver(Context& context, const Cell& cell) {
    // Only an empty cell in a session with a default class gets a newly made instance. Any other
    // cell, and an empty one without such a class, must pass the check for a live object.
    Session& session = context.session;
    if (cell.type() != ValType::empty || !session.defaultClass) return Ref(&ObjCheckAlive<ObjInstance>(cell));
    AdtIdEntry& hostClass = session.hostClasses->classOf(session.defaultClass.symbol, *session.defaultClass.module);
    return Ref<ObjInstance>::make(*session.objects, hostClass);
}

Cell callOutside(Context& context, const Instruction& at, std::span<Cell> arguments) {
    Module& module = context.module();
    const bool isMethod = module.at(at.call->symbol).kind == SymbolKind::hostMethod;
    const Ref<ObjInstance> object = isMethod ? hostReceiver(context, receiverCell(context, at)) : Ref<ObjInstance>();
    const SymbolRef callee =
        isMethod ? hostMemberOf(*object, at.call->symbol, module) : SymResolveExternal(at.call->symbol, module);

    // The symbol may have been found in another module than the running one, so it is that module
    // which is held for the length of the call.
    const platform::Scoped busy(callee.module->pendingCalls, callee.module->pendingCalls + 1);
    if (callee.module->at<ExternalRecord>(callee.symbol).callingType != CallingType::host)
        return ExtCall(callee, object.get(), arguments);
    requireSound(callee.module->isRegistry);
    return isMethod ? CallHostMethod(*object, callee, arguments) : CallRegistered(callee, arguments);
}

void externalCall(Context& context, const Instruction& at) {
    Cell* first = &cellAt(context.frame->base, at.left);
    // With a result and two arguments, `first` is the result's cell and the span covers the two
    // cells above it. Without a result the span starts at `first`.
    const std::span<Cell> arguments(first + at.call->hasResult, context.stackTop);
    Value result(callOutside(context, at, arguments));
    // The clock is read only every so many statements. A call that outlasts the time slice, as one that waits for a
    // database does, has the next statement read it, so that the host hears of the run as soon as it is due.
    if (platform::tickCount() >= context.sliceEnd) context.statementBudget = 0;
    context.ExecPopN(arguments.size());
    // The arguments are popped before this, which leaves the result's cell on top. A result that
    // the call has no cell for is released with its Value.
    if (at.call->hasResult) replace(*first, result.take());
}

void dropReceiver(Context& context, const Instruction& at) {
    // Turns receiver, result into result, receiver, so that the pop below removes the receiver and
    // leaves the result on top.
    if (at.number) std::swap(context.top(), context.top(1));
    context.ExecPop();
}

void keepResult(Context& context, const Instruction& at) {
    // A value of a type beyond string is released, and the context keeps the return value it had.
    if (context.top().type() <= ValType::string)
        context.returnValue = context.take();
    else
        context.ExecPop();
    // One cell went above, so with `number` 3 two remain to be popped. `number` must be at least
    // 1, as the count would wrap at 0.
    context.ExecPopN(at.number - 1);
}

}  // namespace

const Instruction* callWithCare(const Instruction* at, char* base, Context& context) {
    publish(at, base, context);
    char* calleeBase = base + at->left;
    // The translator leaves the result cell to the call.
    if (at->routine->result) cellAt(calleeBase, 0) = {};
    return ExecCallEnter(context, *at->routine, calleeBase, nullptr);
}

const Instruction* returnWithCare(const Instruction* at, char* base, Context& context) {
    publish(at, base, context);
    const ExecState& frame = *context.frame;
    const Routine& routine = *frame.routine;
    // Reaching the end of a handler without RESUME is an error, while EXIT may leave it. This
    // frame's own handlers cannot catch that error, since findHandler passes over a frame whose
    // failedAt is set.
    if (frame.failedAt && !at->number) raise(Error::noResume);
    if (frame.failedAt) context.ErrClear();

    // The result is moved out and an empty cell left behind, so dropping the frame does not
    // release it too.
    Value result(routine.result ? std::exchange(cellAt(base, 0), Cell{}) : Cell{});
    if (routine.result && routine.result->kind == DataType::Kind::variant) *result = result->asVariant();
    // A frame entered from outside has no calling instruction to go back to. Its result goes to
    // the context, and endRun drops the frame.
    if (frame.entered) {
        if (routine.result) context.returnValue = std::move(result);
        return endRun(context, runReturned);
    }
    dropFrame(context);
    // dropFrame has popped down to the callee's base, so the result lands where the caller's call
    // put its first cell.
    if (routine.result) context.push(result.take());
    deleteDroppedObjects(context);
    // The caller's position is still its call instruction.
    return context.frame->position + 1;
}

Step linkedCallStep() {
    return transfer<linkedCall>;
}

Step externalCallStep() {
    return general<externalCall>;
}

Step dropReceiverStep() {
    return general<dropReceiver>;
}

Step keepResultStep() {
    return general<keepResult>;
}

}  // namespace vss
