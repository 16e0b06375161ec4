// Stepping, breakpoints and call frames.

#include <algorithm>

#include "script/compiler/interface/enumeration.h"
#include "script/compiler/session/breakpoints.h"
#include "script/runtime/executor/context.h"
#include "script/runtime/executor/routine.h"

using namespace vss;

namespace {

/// By the number of the mode in the interface.
constexpr StepMode stepModes[] = {StepMode::run, StepMode::into, StepMode::over, StepMode::out, StepMode::run};

/// Whether a procedure is a half of a property, which is what its name leads to.
bool isPropertyHalf(Module& module, SymbolOffset procedure) {
    const SymbolOffset owner = module.at(procedure).owner;
    const ScopeTable& scope = owner ? module.at<ClassRecord>(owner).members : module.scope(Scope::names);
    const SymbolOffset named = module.SymLookup(module.nameOf(procedure), scope);
    return named && module.at(named).kind == SymbolKind::property;
}

VSSCALLFRAME describeFrame(const ExecState& frame) {
    const Routine& routine = *frame.routine;
    VSSCALLFRAME info{&routine.module, &frame, routine.procedure, routine.statementAt(frame.position).line,
                      VSS_FRAME_MODULE};
    if (routine.procedure)
        info.kind = isPropertyHalf(routine.module, routine.procedure) ? VSS_FRAME_PROPERTY
                    : routine.result                                  ? VSS_FRAME_FUNCTION
                                                                      : VSS_FRAME_SUB;
    routine.name().copy(info.name, sizeof info.name - 1);
    return info;
}

template <class Change>
int withBreakpoint(VSSINSTANCE session, uint16_t id, Change change) {
    if (!session) return VSI_BAD_ARGUMENT;
    Breakpoint* breakpoint = sessionOf(session).breakpoints->find(id);
    if (!breakpoint) return VSI_NOT_AVAILABLE;
    change(*breakpoint);
    return VSI_OK;
}

}  // namespace

int VSIDEBUGMODESET(VSSINSTANCE handle, int mode) {
    if (!handle) return 0;
    if (mode < VSS_DEBUG_RUN || mode > VSS_DEBUG_OFF) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    session.pollingOff = mode == VSS_DEBUG_OFF;
    const StepMode previous = std::exchange(session.stepMode, stepModes[mode]);
    return int(std::find(std::begin(stepModes), std::end(stepModes), previous) - stepModes);
}

int VSIDEBUGMODEGET(VSSINSTANCE session) {
    return session ? int(sessionOf(session).currentContext->stepMode) : 0;
}

int VSIBREAKPOINTSET(VSSINSTANCE session, uint16_t id, VSSMODULE handle, uint16_t line, uint16_t flags) {
    Module* module = moduleOf(session, handle);
    if (!module || module->compiling) return VSI_BAD_ARGUMENT;
    // Code that is already running must look for breakpoints from its next statement on.
    for (const auto& context : module->session.contexts) context->statementBudget = 0;
    return guarded([&] { return module->session.breakpoints->set(id, *module, line, flags & VSS_BREAK_AT_OR_AFTER); });
}

int VSIBREAKPOINTCLEAR(VSSINSTANCE session, uint16_t id) {
    return withBreakpoint(session, id, [&](Breakpoint& found) { sessionOf(session).breakpoints->clear(found); });
}

int VSIBREAKPOINTINFO(VSSINSTANCE session, uint16_t id, VSSBREAKPOINT* info) {
    if (!info) return VSI_BAD_ARGUMENT;
    return withBreakpoint(session, id, [&](Breakpoint& found) {
        *info = {found.module, found.line, found.enabled, id};
    });
}

int VSIBREAKPOINTENABLE(VSSINSTANCE session, uint16_t id, int enable) {
    return withBreakpoint(session, id, [&](Breakpoint& found) { found.enabled = enable != 0; });
}

int VSIBREAKPOINTFIND(VSSINSTANCE session, VSSMODULE handle, uint16_t line) {
    const Module* module = moduleOf(session, handle);
    const Breakpoint* found = module ? module->session.breakpoints->find(*module, line) : nullptr;
    return found ? int(found->id) : int(VSS_NO_BREAKPOINT);
}

int VSICALLFRAMEENUMBEGIN(VSSINSTANCE session, VSSTHREAD handle, VSSENUM* enumeration) {
    const Context* context = contextOf(session, handle);
    if (!context) return VSI_BAD_ARGUMENT;
    return beginEnumeration(enumeration, [&] {
        TAG_VSSENUM made{context->session};
        for (const ExecState& frame : context->frames()) made.frames.insert(made.frames.begin(), describeFrame(frame));
        return made;
    });
}

int VSICALLFRAMEENUMNEXT(VSSINSTANCE, VSSENUM enumeration, VSSCALLFRAME* frame) {
    if (!enumeration || !frame) return VSI_BAD_ARGUMENT;
    if (enumeration->position >= enumeration->frames.size()) return VSI_NOT_AVAILABLE;
    *frame = enumeration->frames[enumeration->position++];
    return VSI_OK;
}

int VSICALLFRAMEENUMEND(VSSINSTANCE, VSSENUM enumeration) {
    return endEnumeration(enumeration);
}
