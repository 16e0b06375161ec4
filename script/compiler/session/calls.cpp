/*
 * Starts script code for the host and for the session. Host cells are first copied into values
 * that can be kept, then bound to the parameters of a procedure, and only then is the procedure
 * entered and the context executed. Events follow the same path once for each handler, with an
 * EventChain that remembers how far it has come. A run can come back suspended, so whatever it
 * still needs is held by its entry in context.runs.
 */
#include "script/compiler/session/calls.h"

#include <vector>

#include "platform/system/scoped.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/object_tables.h"
#include "script/runtime/translator/translator.h"

namespace vss {

// Shared between the runs of one event's handlers, so the object and the arguments last until the
// final handler is done.
struct EventChain {
    Ref<ObjInstance> object;
    uint16_t event;
    /// In the host's form, with references of their own.
    std::vector<Value> arguments;
    // The serial of the handler entered last. It starts at the highest value so that the first
    // search leaves out no handler.
    uint64_t lastSerial = UINT64_MAX;
};

namespace {

/// A copy of a cell of the host's that is safe to keep: a basic value, a handle, or a reference that we gave out.
Cell keepHostCell(Session& session, const Cell& cell) {
    if (cell.type() == ValType::hostHandle) return cell;
    if (cell.type() <= ValType::string) return retained(adoptHostValue(cell));
    // The index is checked against the table before it is used, and the type word must then match
    // exactly.
    const bool isOurs = cell.isReference() && cell.declaration < session.types.size() &&
                        session.types[cell.declaration].referenceWord == cell.typeWord;
    if (!isOurs) raiseResult(VSI_ARGUMENT_TYPE);
    return retained(cell);
}

Cell bindArgument(Module& module, SymbolOffset parameter, const Cell& cell) {
    const DataType& type = module.runtime().typeOfVariable(parameter);
    if (type.kind == DataType::Kind::hostObject && cell.type() == ValType::hostHandle) {
        AdtIdEntry& hostClass = module.session.hostClasses->classOf(module.at(parameter).typeDetail, module);
        Ref<ObjInstance> object = module.session.objects->instanceFor(cell.hostHandle, hostClass);
        // A null object passes; an instance of a class that does not fit the parameter is refused.
        if (object && !object->isA(type)) raiseResult(VSI_ARGUMENT_TYPE);
        return objectCell(std::move(object));
    }
    const auto given = ValType(cell.typeWord & VSS_DATA_TYPE_MASK);
    // A VARIANT takes every type up to string, while other parameters need their exact type: an
    // INTEGER cell is refused for a LONG parameter. Both this and the next test rely on the order
    // of the enumerators.
    const bool fits = type.kind == DataType::Kind::variant ? given <= ValType::string : given == type.cellType();
    if (type.kind > DataType::Kind::string || !fits) raiseResult(VSI_ARGUMENT_TYPE);
    return retained(cell);
}

/// The arguments of a procedure, of which the object of an event is the first.
std::vector<Value> CallBindArgs(SymbolRef procedure, ObjInstance* object, const std::vector<Value>& cells) {
    Module& module = *procedure.module;
    const std::vector<SymbolOffset> parameters = module.parametersOf(procedure.symbol);
    std::vector<Value> arguments;
    if (object) {
        if (parameters.empty() || !object->isA(module.runtime().typeOfVariable(parameters[0])))
            raiseResult(VSI_BAD_ARGUMENT);
        arguments.emplace_back(objectCell(Ref(object)));
    }
    // Must precede the loop, which indexes the parameters by the number of arguments bound so far.
    // With an event's object in place, the first cell goes to parameters[1].
    if (arguments.size() + cells.size() != parameters.size()) raiseResult(VSI_ARGUMENT_COUNT);
    for (const Value& cell : cells) arguments.emplace_back(bindArgument(module, parameters[arguments.size()], *cell));
    return arguments;
}

std::vector<Value> keepHostCells(Session& session, std::span<const Cell> cells) {
    std::vector<Value> kept;
    for (const Cell& cell : cells) kept.emplace_back(keepHostCell(session, cell));
    return kept;
}

void enterWithHostCells(SymbolRef procedure, ObjInstance* object, const std::vector<Value>& cells, Context& context) {
    // Binding an object tells the host, which must not unload the procedure meanwhile.
    const platform::Scoped busy(procedure.module->pendingCalls, procedure.module->pendingCalls + 1);
    // Binding ends before the procedure is entered, so an unsuitable argument raises without
    // leaving a half-started call.
    CallEnterProc(context, procedure.module->runtime().routine(procedure.symbol),
                  CallBindArgs(procedure, object, cells));
}

/// Readies a context for a run that the host asks for.
void beginRun(Context& context) {
    context.session.locale.DateLocaleInit();
    context.returnValue = Value();
    // A context in the middle of a run keeps its error state and step depth, which belong to the
    // code that is already running.
    if (!context.idle()) return;
    context.ErrClear();
    context.stepDepth = 1;
}

}  // namespace

int CallRunAt(Module& module, uint16_t position, Context& context) {
    const auto fragment = std::make_shared<Routine>(module, 0);
    translate(*fragment, position);
    beginRun(context);
    CallEnterProc(context, *fragment, {});
    // The run may be suspended and outlive this function, so its entry shares ownership of the
    // translated code.
    context.runs.back().fragment = fragment;
    return ExecRun(context);
}

int runToEndAt(Module& module, uint16_t position, Context& context) {
    return finishRun(CallRunAt(module, position, context), context);
}

int CallRun(SymbolRef procedure, std::span<const Cell> arguments, Context& context) {
    // Comes before beginRun, so a refused cell leaves the context's return value and error state
    // untouched.
    const std::vector<Value> cells = keepHostCells(context.session, arguments);
    beginRun(context);
    enterWithHostCells(procedure, nullptr, cells, context);
    return ExecRun(context);
}

int initializeModule(Module& module, Context& context) {
    // The flag is set before anything runs. A call made meanwhile returns VSI_OK at once, and a
    // failed start is not repeated.
    if (std::exchange(module.initialized, true)) return VSI_OK;
    if (!std::exchange(module.moduleCodeRan, true))
        if (const int result = runToEndAt(module, 0, context); result != VSI_OK) return result;
    // Unlike the module-level code above, this is not run to its end here, so the result may say
    // that it was suspended.
    return module.initialize ? CallRun({&module, module.initialize}, {}, context) : VSI_OK;
}

int EvtRunChain(ObjInstance& object, uint16_t event, std::span<const Cell> arguments, Context& context) {
    const auto chain =
        std::make_shared<EventChain>(EventChain{Ref(&object), event, keepHostCells(context.session, arguments)});
    beginRun(context);
    // Enters just the newest handler. VSI_NOT_AVAILABLE means that the event has no handler at
    // all.
    return CallNextEventHandler(context, chain) ? ExecRun(context) : VSI_NOT_AVAILABLE;
}

bool CallNextEventHandler(Context& context, const std::shared_ptr<EventChain>& chain) {
    const std::optional<EvtHandler> handler = chain->object->EvtHandlerResolve(chain->event, chain->lastSerial);
    if (!handler) return false;
    // Advanced before entering, so a handler whose arguments fail to bind is not found again.
    chain->lastSerial = handler->serial;
    // The kept arguments are bound anew for each handler, as parameter types belong to the
    // procedure.
    enterWithHostCells(handler->procedure, chain->object.get(), chain->arguments, context);
    context.runs.back().event = chain;
    return true;
}

int runAside(SymbolRef procedure, ObjScript* object) {
    Session& session = procedure.module->session;
    // While the session is running, the innermost run's context is used, so the SUB goes on top of
    // the code in progress.
    Context& context = session.running() ? *session.nestedRuns.back() : *session.currentContext;
    // The three guards clear the error state for the SUB and put the old values back on every way
    // out.
    const platform::Scoped number(context.errorNumber, 0);
    const platform::Scoped line(context.errorLine, 0);
    const platform::Scoped message(context.errorMessage, {});
    try {
        // Only errors raised on entering are caught here; those of the running code arrive as the
        // result of ExecRun.
        CallEnterProc(context, procedure.module->runtime().routine(procedure.symbol), {}, object);
    } catch (const Exception&) {
        return VSI_ABORTED;
    }
    return finishRun(ExecRun(context), context);
}

// Breaks are resumed just like suspensions. A result that is neither comes back unchanged, without
// running the context.
int finishRun(int result, Context& context) {
    while (result == VSI_SUSPENDED || result == VSI_BREAK) result = ExecRun(context);
    return result;
}

}  // namespace vss
