/*
 * Carries out jumps, GOSUB and error statements, and asks the host whether a run goes on. The
 * steps take operands off the evaluation stack and change the state kept in the context; those
 * that transfer control also give the next instruction, where null makes the executor's loop stop.
 * Handlers and GOSUB returns lie in lists that the context's frames share, so each entry names its
 * frame. Errors are thrown, and the executor turns them into a jump to a handler or the end of the
 * run.
 */
#include "script/runtime/executor/control_steps.h"

#include "platform/system/clock.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/breakpoints.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

constexpr int statementsBetweenClockReads = 256;
constexpr int mostJumpChoices = 255;

// The executor treats a FatalError as one that no ON ERROR handler may catch, so this ends the
// run.
[[noreturn]] void raiseInternalError() {
    throw FatalError{{uint32_t(Error::internal)}};
}

/// Lets the host decide whether the run goes on at the next instruction now, later or never.
const Instruction* askHost(Context& context, int request, const Instruction* next) {
    Session& session = context.session;
    const int reply = session.SesCallClient(request, nullptr, static_cast<VSSTHREAD>(&context));
    // A stop, breakpoint or step sets the depth that later steps are measured from. Polls and
    // yields must leave it alone, or a step over a call would forget where it began.
    if (request != VSS_REQUEST_POLL && request != VSS_REQUEST_YIELD) context.stepDepth = context.depth();
    // The host may have changed the session's step mode while it was asked. The exchange adopts
    // the new mode, and a change empties the budget so that the next marker polls at once.
    if (std::exchange(context.stepMode, session.stepMode) != session.stepMode) context.statementBudget = 0;
    switch (reply) {
    // Grants time until the tick count moves on: asked at tick 100, the slice ends at 101, and
    // pollHost lets the run go on while the count is below that.
    case VSS_REPLY_GO_ON: context.sliceEnd = platform::tickCount() + 1; return next;
    case VSS_REPLY_SUSPEND:
    case VSS_REPLY_BREAK:
        // The run stays on the list with its frames, and ExecRun picks up at this instruction when
        // it is called again.
        context.runs.back().resumeAt = next;
        context.runResult = reply == VSS_REPLY_SUSPEND ? VSI_SUSPENDED : VSI_BREAK;
        return nullptr;
    case VSS_REPLY_STOP:
        FileCloseAll(session);
        context.waitingForKeys = false;
        // Whatever else runs, in this context or in those that wait for it, is asked about at its next statement.
        for (const auto& other : session.contexts) other->statementBudget = 0;
        return endRun(context, VSI_STOPPED);
    // A reply outside the four known ones is an internal error, not a reason to go on.
    default: raiseInternalError();
    }
}

// For a step that began at depth 3, `over` ends at depth 3 or less, so calls made meanwhile run
// through, and `out` ends at 2 or less. `into` ends at the next line whatever its depth.
bool stepEndsHere(const Context& context) {
    switch (context.stepMode) {
    case StepMode::into: return true;
    case StepMode::over: return context.depth() <= context.stepDepth;
    case StepMode::out: return context.depth() < context.stepDepth;
    default: return false;
    }
}

int16_t takeInteger(Context& context) {
    ValToType(context.session, context.top(), ValType::integer);
    return context.take()->integer;
}

// The number comes from a 16-bit signed INTEGER, so what passes lies between `lowest` and 32767.
// Raising asks for at least 1, while setting ERR also allows 0.
uint16_t takeErrorNumber(Context& context, int lowest) {
    const int16_t number = takeInteger(context);
    if (number < lowest) raise(Error::expressionOutOfRange);
    return uint16_t(number);
}

std::string textOfError(Session& session, uint16_t error) {
    if (error == 0) return {};
    VSSSTRING answer = nullptr;
    // Only numbers from firstUserError up are put to the host. If it gives no string, the text is
    // loaded just as for the lower numbers.
    if (error >= firstUserError)
        session.SesCallClient(VSS_REQUEST_ERROR_TEXT, reinterpret_cast<void*>(uintptr_t(error)), &answer);
    // The Value owns the adopted string and releases it once the text has been copied.
    return answer ? std::string(Value(session.adoptString(answer))->text())
                  : ErrLoadMessage(error, {}, Error::userDefined);
}

template <bool wanted>
bool conditionIs(Context& context, const Instruction&) {
    ValToBoolean(context.session, context.top());
    const Value condition = context.take();
    // A value that the conversion leaves in a type other than INTEGER counts as false: jumpIfFalse
    // jumps on it and jumpIfTrue does not.
    return (condition->type() == ValType::integer && condition->integer != 0) == wanted;
}

// Each open GOSUB costs one cell of stack room, though its entry lies in a list of its own.
// Without that, a GOSUB that keeps calling itself would grow the list without end instead of
// running out of stack space.
void pushGosub(Context& context, const Instruction* returnTo) {
    const ExecState* frame = context.frame;
    if (frame->base + frame->routine->frameSize + sizeof(Cell) > context.stackLimit) raise(Error::outOfStackSpace);
    context.gosubs.push_back({frame, returnTo});
    context.stackLimit -= sizeof(Cell);
}

const Instruction* gosub(Context& context, const Instruction& at) {
    pushGosub(context, &at + 1);
    return &at + at.jump;
}

const Instruction* gosubReturn(Context& context, const Instruction&) {
    // A procedure cannot return through a GOSUB of its caller, even when that one is the last on
    // the list.
    if (context.gosubs.empty() || context.gosubs.back().frame != context.frame) raise(Error::returnWithoutGosub);
    const Instruction* target = context.gosubs.back().target;
    context.gosubs.pop_back();
    context.stackLimit += sizeof(Cell);
    return target;
}

// The choice counts from 1 among the jumps that follow. With `number` 3, a choice of 2 goes to the
// second jump, while 0 or 4 goes on at `after`, four instructions on. Numbers below 0 or above 255
// raise an error instead.
template <bool returns>
const Instruction* jumpByNumber(Context& context, const Instruction& at) {
    const int choice = takeInteger(context);
    if (choice < 0 || choice > mostJumpChoices) raise(Error::expressionOutOfRange);
    const Instruction* after = &at + 1 + at.number;
    if (choice == 0 || choice > at.number) return after;
    // The return target is `after`, so RETURN does not run into the remaining jumps.
    if (returns) pushGosub(context, after);
    return &at + choice;
}

// Removes the current frame's handlers for one error, or with 0 all that the frame has. Handlers
// of calling frames stay. A number from 32768 up is negative as an INTEGER and is refused.
void ErrHandlerUnlink(Context& context, const Instruction& at) {
    if (int16_t(at.number) < 0) raise(Error::expressionOutOfRange);
    std::erase_if(context.handlers, [&](const ErrorHandler& handler) {
        return handler.frame == context.frame && (at.number == 0 || handler.error == at.number);
    });
}

const Instruction* onErrorGoto(Context& context, const Instruction& at) {
    ErrHandlerUnlink(context, at);
    // The instruction after this one leads to the handler and runs only when an error is caught.
    // Normal flow jumps past it.
    context.handlers.push_back({context.frame, at.number, &at + 1});
    return &at + at.jump;
}

void onErrorResumeNext(Context& context, const Instruction& at) {
    ErrHandlerUnlink(context, at);
    // A null target tells ErrRaise to go on with the statement after the failed one, without
    // entering a handler.
    context.handlers.push_back({context.frame, at.number, nullptr});
}

/// Ends the handling of an error and gives the instruction that failed.
const Instruction* leaveHandler(Context& context) {
    if (!context.frame->failedAt) raise(Error::resumeWithoutError);
    context.ErrClear();
    // Clearing failedAt also makes the frame's handlers eligible again, since findHandler skips a
    // frame that is still handling an error.
    return std::exchange(context.frame->failedAt, nullptr);
}

// Runs the failed statement again from its start, not from the instruction that failed, so the
// stack is first brought to the depth the statement starts with.
const Instruction* resume(Context& context, const Instruction&) {
    return ExecStackReset(context, context.frame->routine->statementAt(leaveHandler(context)));
}

const Instruction* resumeNext(Context& context, const Instruction&) {
    return ExecStackReset(context, context.frame->routine->CodeNextStatement(leaveHandler(context)));
}

const Instruction* resumeLabel(Context& context, const Instruction& at) {
    // Called for its check and for clearing the error; where the failure happened does not matter
    // here.
    leaveHandler(context);
    return &at + at.jump;
}

void raiseError(Context& context, const Instruction&) {
    const uint16_t error = takeErrorNumber(context, 1);
    throw WordedError{{error, textOfError(context.session, error)}};
}

void raiseWithMessage(Context& context, const Instruction&) {
    // The message lies above the error number, so it has to be taken first.
    const Value message = context.take();
    if (message->type() != ValType::string) raise(Error::typeMismatch);
    throw WordedError{{takeErrorNumber(context, 1), std::string(message->text())}};
}

void setErr(Context& context, const Instruction&) {
    const uint16_t error = takeErrorNumber(context, 0);
    context.errorMessage = textOfError(context.session, error);
    context.errorNumber = error;
}

void pushErr(Context& context, const Instruction&) {
    context.push(Cell::ofInteger(int16_t(context.errorNumber)));
}

void pushErl(Context& context, const Instruction&) {
    // A line can be as high as 65535, which an INTEGER cannot hold.
    context.push(Cell::ofLong(context.errorLine));
}

void pushErrorMessage(Context& context, const Instruction&) {
    context.push(context.session.newString(context.errorMessage));
}

void errorText(Context& context, const Instruction&) {
    const std::string text = textOfError(context.session, takeErrorNumber(context, 0));
    context.push(context.session.newString(text));
}

const Instruction* end(Context& context, const Instruction&) {
    // Ends the innermost run with whatever frames it has. Runs that wait below it in the context
    // stay.
    return endRun(context, VSI_OK);
}

const Instruction* stop(Context& context, const Instruction& at) {
    // While polling is off, STOP does nothing and the script goes on.
    return context.session.pollingOff ? &at + 1 : askHost(context, VSS_REQUEST_STOP, &at + 1);
}

const Instruction* yield(Context& context, const Instruction& at) {
    return askHost(context, VSS_REQUEST_YIELD, &at + 1);
}

const Instruction* awaitKeys(Context& context, const Instruction& at) {
    // The next instruction is this one again, so the wait goes on after each yield until the flag
    // is cleared.
    return context.waitingForKeys ? askHost(context, VSS_REQUEST_YIELD, &at) : &at + 1;
}

const Instruction* internalError(Context&, const Instruction&) {
    raiseInternalError();
}

}  // namespace

const Instruction* pollHost(const Instruction* marker, char* base, Context& context) {
    publish(marker, base, context);
    const Session& session = context.session;
    const bool debugging = context.stepMode != StepMode::run || !session.breakpoints->empty();
    // While a step or breakpoint is pending the budget stays at 0, so that no marker is passed
    // unseen. Otherwise the clock is read once in 256 statements.
    context.statementBudget = debugging ? 0 : statementsBetweenClockReads;
    if (session.pollingOff) return marker + 1;

    const bool startsLine = marker->number != 0;
    // A breakpoint comes before a step, and a step before the clock, so one marker makes at most
    // one request. Markers that start no line can only poll.
    if (startsLine && session.breakpoints->stopsAt(context.module(), uint16_t(marker->immediate)))
        return askHost(context, VSS_REQUEST_BREAKPOINT, marker + 1);
    if (startsLine && stepEndsHere(context)) return askHost(context, VSS_REQUEST_STEP, marker + 1);
    return platform::tickCount() < context.sliceEnd ? marker + 1 : askHost(context, VSS_REQUEST_POLL, marker + 1);
}

// Steps that always go on with the following instruction are wrapped in `general`; those that
// choose the next one themselves, in `transfer` or `conditional`. An opcode not listed fails only
// when it is run.
Step controlStep(Opcode opcode) {
    switch (opcode) {
    case Opcode::end: return transfer<end>;
    case Opcode::stop: return transfer<stop>;
    case Opcode::jumpIfFalse: return conditional<conditionIs<false>>;
    case Opcode::jumpIfTrue: return conditional<conditionIs<true>>;
    case Opcode::onGoto: return transfer<jumpByNumber<false>>;
    case Opcode::onGosub: return transfer<jumpByNumber<true>>;
    case Opcode::gosub: return transfer<gosub>;
    case Opcode::gosubReturn: return transfer<gosubReturn>;
    case Opcode::onErrorOff: return general<ErrHandlerUnlink>;
    case Opcode::onErrorGoto: return transfer<onErrorGoto>;
    case Opcode::onErrorResumeNext: return general<onErrorResumeNext>;
    case Opcode::resume: return transfer<resume>;
    case Opcode::resumeNext: return transfer<resumeNext>;
    case Opcode::resumeLabel: return transfer<resumeLabel>;
    case Opcode::raiseError: return general<raiseError>;
    case Opcode::raiseWithMessage: return general<raiseWithMessage>;
    case Opcode::setErr: return general<setErr>;
    case Opcode::pushErr: return general<pushErr>;
    case Opcode::pushErl: return general<pushErl>;
    case Opcode::pushErrorMessage: return general<pushErrorMessage>;
    case Opcode::errorText: return general<errorText>;
    default: return internalErrorStep();
    }
}

Step internalErrorStep() {
    return transfer<internalError>;
}

Step yieldStep() {
    return transfer<yield>;
}

Step awaitKeysStep() {
    return transfer<awaitKeys>;
}

}  // namespace vss
