/*
 * Answers a VSI_INFO selector by reading the context, its innermost frame and the stack. The
 * selector stays on top of the stack. The two ranges of figures are tested first and passed on by
 * number to the object store or the memory manager, and a switch handles the rest. Answers about a
 * procedure go through describeFrame, which reads the frame's position, so that must be up to
 * date.
 */
#include "script/runtime/executor/info.h"

#include "script/compiler/module/module.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/routine.h"
#include "script/runtime/objects/script_object.h"

namespace vss {
namespace {

// The numbers matter as well as the names: 11 to 13 must follow the order of 1 to 3, since
// runTimeInfo turns one into the other by subtraction, and each range of figures must stay free of
// other selectors.
enum Selector {
    line = 1,
    procedureName = 2,
    moduleName = 3,
    sessionAddress = 4,
    cellBelow = 5,
    callersLine = 11,
    callersProcedureName = 12,
    callersModuleName = 13,
    cellBelowIsVariant = 14,
    topCell = 16,
    callRecord = 17,
    arguments = 18,
    locals = 19,
    gosubFloor = 20,
    firstObjectFigure = 30,
    lastObjectFigure = 36,
    referencesOfMe = 37,
    firstMemoryFigure = 40,
    lastMemoryFigure = 50,
};

// Takes only the first three selectors; whatever is neither line nor moduleName is answered as
// procedureName. Module-level code has no procedure, so its name is NULL.
Cell describeFrame(Session& session, const ExecState& frame, int selector) {
    const Routine& routine = *frame.routine;
    if (selector == line) return Cell::ofInteger(int16_t(routine.statementAt(frame.position).line));
    if (selector == moduleName) return session.newString(routine.module.name());
    return routine.procedure ? session.newString(routine.name()) : Cell::ofNull();
}

}  // namespace

Cell runTimeInfo(Context& context) {
    Session& session = context.session;
    const ExecState& frame = *context.frame;
    const int selector = context.top().integer;
    const auto offsetOf = [&](const void* place) {
        return Cell::ofLong(int32_t(static_cast<const char*>(place) - context.stackBase()));
    };
    // A cell below exists only if the selector is not the first evaluation cell of the frame.
    // Otherwise the cell beneath would belong to the locals or arguments, so an empty cell stands
    // in for it.
    const Cell below = &context.top() > &cellAt(frame.base, frame.routine->stackOffset) ? context.top(1) : Cell{};

    if (selector >= firstObjectFigure && selector <= lastObjectFigure)
        return Cell::ofLong(int32_t(session.objects->ObjStatistic(selector)));
    if (selector >= firstMemoryFigure && selector <= lastMemoryFigure)
        return Cell::ofLong(int32_t(_VASMMGETMMINFO(nullptr, selector, 0)));
    switch (selector) {
    case line:
    case procedureName:
    case moduleName: return describeFrame(session, frame, selector);
    case callersLine:
    case callersProcedureName:
    case callersModuleName:
        // The caller's frame lies directly before this one. The outermost frame has none and
        // answers for itself. Selector 12 becomes 12 - 11 + 1 = 2, the procedure name.
        return describeFrame(session, context.depth() > 1 ? (&frame)[-1] : frame, selector - callersLine + line);
    case sessionAddress: return Cell::ofLong(0);
    case cellBelow:
        // An INTEGER is widened without its sign, so -1 gives 65535. A cell that is not a number
        // gives 0.
        return Cell::ofLong(below.type() == ValType::integer ? uint16_t(below.integer)
                            : isNumber(below.type())         ? below.longInteger
                                                             : 0);
    case cellBelowIsVariant: return Cell::ofBoolean(below.isVariant());
    case topCell: return offsetOf(&context.top());
    // Both give the frame's base, which is where the result cell lies if the routine has one.
    case callRecord:
    case arguments: return offsetOf(frame.base);
    case locals: return offsetOf(frame.base + frame.routine->localsOffset);
    case gosubFloor: return offsetOf(frame.base + frame.routine->stackOffset);
    case referencesOfMe: return Cell::ofLong(frame.object ? int32_t(frame.object->references()) : 0);
    default: return context.top();
    }
}

}  // namespace vss
