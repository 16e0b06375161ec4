// Running code, and the contexts that it runs in.

#include "script/compiler/interface/guard.h"
#include "script/compiler/session/calls.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/object_tables.h"

using namespace vss;

namespace {

/// A PROPERTY is read without an argument and set with one.
SymbolOffset procedureToRun(Module& module, SymbolOffset symbol, uint16_t count) {
    for (const SymbolOffset own : module.recordsOf(module.scope(Scope::names))) {
        if (own != symbol) continue;
        const SymbolKind kind = module.at(symbol).kind;
        if (kind == SymbolKind::sub || kind == SymbolKind::function) return symbol;
        if (kind != SymbolKind::property) break;
        const auto& property = module.at<PropertyRecord>(symbol);
        const SymbolOffset half = count == 0 ? property.getter : property.setter;
        if (!half) raiseResult(VSI_ARGUMENT_COUNT);
        return half;
    }
    raiseResult(VSI_BAD_SYMBOL);
}

/// Runs something, and then deletes the objects that only the call itself still held.
template <class Work>
int runGuarded(Session& session, Work work) {
    const int result = guarded(work);
    guarded([&] {
        session.objects->deletePending();
        return VSI_OK;
    });
    return result;
}

}  // namespace

Context* vss::contextOf(VSSINSTANCE handle, VSSTHREAD context) {
    if (!handle) return nullptr;
    const Session& session = sessionOf(handle);
    if (context == VSS_CURRENT_THREAD) return session.currentContext;
    if (context == VSS_FIRST_THREAD) return &session.firstContext();
    for (const auto& own : session.contexts)
        if (own.get() == context) return own.get();
    return nullptr;
}

int VSIRUN(VSSINSTANCE session, VSSMODULE handle, VSSSYMBOL symbol, uint16_t count, const VSSVALUE* arguments) {
    Module* module = moduleOf(session, handle);
    if (!module || (count > 0 && !arguments)) return VSI_BAD_ARGUMENT;
    Context& context = *module->session.currentContext;
    return runGuarded(module->session, [&] {
        if (symbol == 0) return initializeModule(*module, context);
        if (const int result = finishRun(initializeModule(*module, context), context); result != VSI_OK) return result;
        return CallRun({module, procedureToRun(*module, symbol, count)}, {cellsOf(arguments), count}, context);
    });
}

int VSIRESUME(VSSINSTANCE handle) {
    if (!handle) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    Context& context = *session.currentContext;
    if (context.idle()) return VSI_OK;
    if (!context.runs.back().resumeAt || !session.mayNestRun()) return VSI_TOO_DEEP;
    if (context.stepMode != session.stepMode) context.stepDepth = context.depth();
    return runGuarded(session, [&] { return ExecRun(context); });
}

const VSSVALUE* VSIRETURNVALUEGET(VSSINSTANCE handle) {
    if (!handle) return nullptr;
    Context& context = *sessionOf(handle).currentContext;
    context.lentReturnValue = lendToHost(*context.returnValue);
    return hostCells(&context.lentReturnValue);
}

int VSIRAISEEVENT(VSSINSTANCE handle, VSSHANDLE object, uint16_t event, uint16_t count, const VSSVALUE* arguments) {
    if (!handle || (count > 0 && !arguments)) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    ObjInstance* instance = session.objects->ObjInstanceFind(object);
    if (!instance) return VSI_NOT_AVAILABLE;
    return runGuarded(session, [&] {
        return EvtRunChain(*instance, event, {cellsOf(arguments), count}, *session.currentContext);
    });
}

int VSIRAISEERROR(VSSINSTANCE handle, VSSTHREAD context, uint16_t error, const char* message) {
    if (!contextOf(handle, context) || error == 0) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    if (!session.running()) return VSI_NO_RESOURCE;
    return guarded(VSI_NO_MEMORY, [&] {
        session.notedError = {error, message ? std::optional<std::string>(message) : std::nullopt};
        return VSI_OK;
    });
}

int VSIISERRORTRAPPED(VSSINSTANCE session, VSSTHREAD handle, uint16_t error, int innermostOnly) {
    const Context* context = contextOf(session, handle);
    return context && findHandler(*context, error, innermostOnly);
}

int VSIFLOATSIGNALHANDLER(VSSINSTANCE session, int, int) {
    VSIRAISEERROR(session, VSS_CURRENT_THREAD, uint16_t(Error::overflow), nullptr);
    return VSI_OK;
}

int VSITHREADCREATE(VSSINSTANCE session, VSSTHREAD* context) {
    if (!session || !context) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        *context = &sessionOf(session).newContext();
        return VSI_OK;
    });
}

int VSITHREADDELETE(VSSINSTANCE session, VSSTHREAD handle) {
    Context* context = contextOf(session, handle);
    if (!context) return VSI_BAD_ARGUMENT;
    if (context == &context->session.firstContext() || context->runDepth > 0) return VSI_REFUSED;
    return guarded([&] {
        context->session.freeContext(*context);
        return VSI_OK;
    });
}

VSSTHREAD VSITHREADSET(VSSINSTANCE session, VSSTHREAD handle) {
    Context* previous = contextOf(session, VSS_CURRENT_THREAD);
    if (Context* context = contextOf(session, handle)) sessionOf(session).currentContext = context;
    return previous;
}

void* VSITHREADREFCONGET(VSSINSTANCE session, VSSTHREAD handle) {
    const Context* context = contextOf(session, handle);
    return context ? context->refCon : nullptr;
}

void* VSITHREADREFCONSET(VSSINSTANCE session, VSSTHREAD handle, void* value) {
    Context* context = contextOf(session, handle);
    return context ? std::exchange(context->refCon, value) : nullptr;
}

int VSITHREADINFO(VSSINSTANCE session, VSSTHREAD handle, VSSTHREADINFO* info) {
    const Context* context = contextOf(session, handle);
    if (!context || !info) return VSI_BAD_ARGUMENT;
    *info = {session,
             context->idle() ? nullptr : context->frame,
             uint16_t(context->runDepth),
             uint16_t(context->depth()),
             context->errorNumber,
             context->errorLine};
    return VSI_OK;
}
