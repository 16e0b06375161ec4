#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "script/runtime/executor/frame.h"
#include "script/runtime/value/cell.h"
#include "script/services/heap.h"

struct TAG_VSSTHREAD {};

namespace vss {

class Module;
class Session;

/// What makes the executor stop at statements. The values are those that VSIDEBUGMODEGET gives.
enum class StepMode : uint8_t { run = 0, over = 1, into = 3, out = 4 };

/// An execution context: a stack of running procedures, which can be suspended and resumed.
class Context : public TAG_VSSTHREAD {
public:
    /// The bytes of stack that a script can use up.
    static constexpr size_t stackSize = 32766;
    /// What each call counts against them, apart from its arguments and locals.
    static constexpr size_t callRecordSize = 6 * sizeof(Cell);

    explicit Context(Session& session);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool idle() const { return frame == frameStack.get(); }
    /// The module whose code runs.
    Module& module() const;
    /// Outermost first.
    std::span<const ExecState> frames() const { return {frameStack.get() + 1, depth()}; }
    size_t depth() const { return frame - frameStack.get(); }
    char* stackBase() const { return stack.get(); }
    void ErrClear();

    // The evaluation stack, for an instruction that is carried out. The translator has made sure of the room.

    Cell& top(size_t below = 0) { return stackTop[-1 - ptrdiff_t(below)]; }
    /// Takes over the cell's references.
    void push(const Cell& owned) { *stackTop++ = owned; }
    Value take() { return Value(*--stackTop); }
    void ExecPop() { release(*--stackTop); }
    void ExecPopN(size_t count) {
        while (count-- > 0) ExecPop();
    }

    Session& session;
    /// The innermost frame. Below the outermost lies one that runs nothing.
    ExecState* frame;
    /// Just above the top cell.
    Cell* stackTop;
    /// Frames must end below this. Each call and each GOSUB lowers it.
    char* stackLimit;
    /// How many statements may still run before the executor looks at the clock and the debugger.
    int statementBudget = 0;
    uint64_t sliceEnd = 0;
    /// The host has waited for the user, in a box of the script's: it is asked at the next statement whether the run
    /// goes on, since the user may have stopped it meanwhile.
    void endTimeSlice() {
        statementBudget = 0;
        sliceEnd = 0;
    }
    /// What the run gives when a step has no next one.
    int runResult = 0;
    std::vector<Run> runs;
    std::vector<ErrorHandler> handlers;
    std::vector<GosubReturn> gosubs;
    /// How many runs of this context are under way.
    int runDepth = 0;

    // ERR, ERL and ERROR$.
    uint16_t errorNumber = 0;
    uint16_t errorLine = 0;
    std::string errorMessage;
    /// An error that nothing handles ends the run without a word to the host, as when constants are folded.
    bool suppressReports = false;

    /// The result of the last FUNCTION or expression that was run from outside.
    Value returnValue;
    /// The same in the form that VSIRETURNVALUEGET shows.
    Cell lentReturnValue{};

    /// While this is set, the executor sends the host yield requests and runs no further statement.
    bool waitingForKeys = false;
    /// The column of PRINT's line to the host, from 1.
    size_t printColumn = 1;

    StepMode stepMode = StepMode::run;
    /// The depth of the frame in which the step began.
    size_t stepDepth = 0;
    void* refCon = nullptr;

private:
    HeapBlock stack;
    std::unique_ptr<ExecState[]> frameStack;
};

}  // namespace vss
