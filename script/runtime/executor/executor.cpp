/*
 * Drives the execution of script code and unwinds it when it ends or fails. CallEnterProc records
 * a run, which is one entry from outside, and pushes its first frame; ExecRun then carries out
 * steps until none is next. An exception leaves the loop, ErrRaise finds the instruction to go on
 * with, and the loop starts again there. Frames, runs, handlers and GOSUB returns nest, so they
 * have to come off in the reverse of the order in which they went on.
 */
#include "script/runtime/executor/executor.h"

#include <new>

#include "platform/system/clock.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/breakpoints.h"
#include "script/compiler/session/calls.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/dispatch.h"
#include "script/services/sam.h"

namespace vss {
namespace {

// Releases each cell it passes. It does nothing when the top is already at or below `end`.
void popTo(Context& context, const char* end) {
    while (reinterpret_cast<char*>(context.stackTop) > end) context.ExecPop();
}

void ErrReport(Context& context) {
    Session& session = context.session;
    const std::string text = formatReport(context.frame->routine->name(), context.errorLine, context.errorMessage);
    // The caller of an EXECUTE gets an error of its own, and may handle that.
    if (!session.executeErrors.empty()) {
        session.executeErrors.back() = text;
        return;
    }
    const int reply = session.notifyHost(session.clientProc, VSS_REQUEST_ERROR, const_cast<char*>(text.c_str()),
                                         reinterpret_cast<void*>(uintptr_t(context.errorNumber)));
    if (reply != VSS_REPLY_KEEP_FILES) FileCloseAll(session);
}

/// Runs steps until there is no next one, or until one raises an error. Gives the instruction to go on with.
const Instruction* runSteps(Context& context, const Instruction* next) {
    try {
        const HandlerFrame frame;
        while (next) next = next->run(next, context.frame->base, context);
        return nullptr;
    } catch (const WordedError& error) {
        // This kind of error brings its finished text along. For the others the text is loaded by
        // number.
        return ErrRaise(context, error.id(), error.insert, true);
    } catch (const FatalError& error) {
        return ErrRaise(context, error.id(), ErrLoadMessage(error.id(), error.insert), false);
    } catch (const Exception& error) {
        // Only a run-time error keeps its own number; other kinds reach the script as a compiler
        // error.
        const auto number = error.kind() == ExceptionClass::runTime ? error.id() : uint16_t(Error::compilerError);
        return ErrRaise(context, number, ErrLoadMessage(number, error.insert), true);
    } catch (const std::bad_alloc&) {
        const auto number = uint16_t(Error::outOfMemory);
        return ErrRaise(context, number, ErrLoadMessage(number), true);
    }
}

/// Marks a context as running.
class Activation {
public:
    explicit Activation(Context& context) : context(context) {
        Session& session = context.session;
        session.SesPushThread(context);
        // Only the outermost run starts a time slice. A nested one uses up what is left, so
        // nesting cannot put off the next poll.
        if (context.runDepth++ == 0) context.sliceEnd = platform::tickCount() + 1;
        context.stepMode = session.stepMode;
        // Makes the first statement marker look for breakpoints and steps.
        if (context.stepMode != StepMode::run || !session.breakpoints->empty()) context.statementBudget = 0;
    }
    ~Activation() {
        --context.runDepth;
        context.session.SesPopThread();
    }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

private:
    Context& context;
};

}  // namespace

void coerceArgument(Session& session, Cell& cell, const DataType& type) {
    const bool isVariant = type.kind == DataType::Kind::variant;
    if (type.kind > DataType::Kind::string && !type.isObject()) raise(Error::typeMismatch);
    // A VARIANT parameter accepts any type up to string as it is; another parameter needs exactly
    // its own cell type.
    if (isVariant ? cell.type() <= ValType::string : cell.type() == type.cellType()) return;

    // The conversion goes into a fresh cell, so a failure leaves the argument as it was, still
    // owned by the stack.
    Value own(Cell::of(type.cellType()));
    assign(session, {reinterpret_cast<char*>(&*own), &type}, Value(valueOf(session, cell)));
    replace(cell, own.take());
}

void coerceArguments(Session& session, const Routine& routine, char* base) {
    Cell* cell = &cellAt(base, routine.firstParameterOffset());
    for (const Routine::Parameter& parameter : routine.parameters) {
        if (parameter.byValue) coerceArgument(session, *cell, *parameter.type);
        // By-reference parameters are passed over without conversion but still take up a cell.
        ++cell;
    }
}

void CallEnterProc(Context& context, Routine& routine, std::vector<Value> arguments, ObjScript* object) {
    routine.prepare();
    // The new frame starts beyond the whole area of the frame that waits, evaluation stack
    // included, so nothing in use there is overwritten.
    char* base = context.idle() ? context.stackBase() : context.frame->base + context.frame->routine->frameSize;
    // What may fail on account of room or arguments is done before the run is recorded, so the
    // context's runs and frames are unchanged if it raises.
    if (!CtxCheckFrameRoom(context, routine, base)) raise(Error::outOfStackSpace);
    if (arguments.size() != routine.parameters.size()) raiseResult(VSI_ARGUMENT_COUNT);
    for (size_t index = 0; index < arguments.size(); ++index)
        if (routine.parameters[index].byValue)
            coerceArgument(context.session, *arguments[index], *routine.parameters[index].type);

    // The first frame is the one about to be pushed, hence `frame + 1`, and the old top is noted
    // before it moves. ExecRun starts at resumeAt, here the entry.
    context.runs.push_back({context.frame + 1, context.stackTop, routine.entry});
    context.stackTop = &cellAt(base, routine.firstParameterOffset());
    for (Value& argument : arguments) context.push(argument.take());
    ExecFramePush(context, routine, base, object);
    // Tells the return step to end the run instead of going back to a caller.
    context.frame->entered = true;
    context.stackTop = &cellAt(base, routine.stackOffset);
}

int ExecRun(Context& context) {
    if (!context.session.mayNestRun()) {
        // The run was already recorded by whoever entered it, so it has to be taken off again.
        ExecReturn(context);
        return VSI_TOO_DEEP;
    }
    const Activation activation(context);
    for (;;) {
        const size_t outerRuns = context.runs.size() - 1;
        // The copy keeps the code alive while the step that ends the run is still in it.
        const Run run = context.runs.back();
        const Instruction* next = std::exchange(context.runs.back().resumeAt, nullptr);
        while (next) next = runSteps(context, next);

        const int result = context.runResult;
        // With two runs on the list outerRuns is 1. If two are still there once the steps stop,
        // the run was suspended and keeps its frames for later; if one is left, it has ended.
        if (context.runs.size() > outerRuns) return result;
        const bool returned = result == runReturned;
        deleteDroppedObjects(context);
        if (!returned) return result;
        // When an event's handler has returned, a further handler may be entered as a new run,
        // which the loop then carries out.
        if (!run.event || !CallNextEventHandler(context, run.event)) return VSI_OK;
    }
}

void ExecFrameRelease(Context& context) {
    const ExecState* frame = context.frame;
    for (const Routine::Slot& local : frame->routine->countedLocals)
        clearStorage(frame->base + local.offset, *local.type);
    while (!context.handlers.empty() && context.handlers.back().frame == frame) context.handlers.pop_back();
    while (!context.gosubs.empty() && context.gosubs.back().frame == frame) {
        context.gosubs.pop_back();
        // Gives back the cell that each open GOSUB took from the limit.
        context.stackLimit += sizeof(Cell);
    }
}

// The evaluation stack goes first, then the locals by their types. The top then moves below the
// locals without popping, as they are already released, and the pops down to the base release the
// arguments and any result.
void dropFrame(Context& context) {
    const ExecState& frame = *context.frame;
    popTo(context, frame.base + frame.routine->stackOffset);
    ExecFrameRelease(context);
    context.stackTop = &cellAt(frame.base, frame.routine->localsOffset);
    popTo(context, frame.base);
    ExecStatePop(context);
}

// Drops the frames down to and including the one that began the run, then restores the top the
// outer code had.
void ExecReturn(Context& context) {
    while (context.frame >= context.runs.back().frame) dropFrame(context);
    context.stackTop = context.runs.back().outerTop;
    context.runs.pop_back();
}

void abandonRuns(Context& context, size_t kept) {
    while (context.runs.size() > kept) ExecReturn(context);
}

const Instruction* endRun(Context& context, int result) {
    ExecReturn(context);
    context.runResult = result;
    return nullptr;
}

const Instruction* ExecStackReset(Context& context, const Routine::Statement& statement) {
    const Routine& routine = *context.frame->routine;
    popTo(context, context.frame->base + routine.stackOffset);
    // The statement's code counts on this many cells lying on the stack. Their old values are
    // gone, so empty ones take their place: a depth of 2 pushes two.
    for (size_t cell = 0; cell < statement.depth; ++cell) context.push({});
    return routine.entry + statement.firstInstruction;
}

const ErrorHandler* findHandler(const Context& context, uint16_t error, bool innermostOnly) {
    if (context.idle()) return nullptr;
    const ExecState* outermost = innermostOnly ? context.frame : context.runs.back().frame;
    for (auto handler = context.handlers.rbegin(); handler != context.handlers.rend(); ++handler) {
        // Handlers are added for the innermost frame only, so the list is ordered by frame and
        // nothing further down can match. The search ends at the current run's first frame, which
        // keeps errors from jumping into an outer run.
        if (handler->frame < outermost) break;
        if (!handler->frame->failedAt && (handler->error == 0 || handler->error == error)) return &*handler;
    }
    return nullptr;
}

const Instruction* ErrRaise(Context& context, uint16_t error, std::string message, bool trappable) {
    context.errorNumber = error;
    context.errorMessage = std::move(message);
    // The line comes from the frame's last published position.
    context.errorLine = context.frame->routine->statementAt(context.frame->position).line;

    const ErrorHandler* found = trappable ? findHandler(context, error) : nullptr;
    if (!found) {
        // The report comes before endRun, because it names the routine of the frame that failed.
        if (!context.suppressReports) ErrReport(context);
        return endRun(context, VSI_ABORTED);
    }

    // Copied, so that it does not depend on the list while frames are dropped.
    const ErrorHandler handler = *found;
    while (context.frame != handler.frame) dropFrame(context);
    ExecState& frame = *context.frame;
    popTo(context, frame.base + frame.routine->stackOffset);
    deleteDroppedObjects(context);
    // For an error in a callee, the position here is that of the call, so the script goes on after
    // the calling statement. failedAt stays unset, and no RESUME is needed.
    if (!handler.target) return ExecStackReset(context, frame.routine->CodeNextStatement(frame.position));
    frame.failedAt = frame.position;
    return handler.target;
}

}  // namespace vss
