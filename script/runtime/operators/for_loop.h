#pragma once

#include <span>

#include "script/compiler/module/symbols.h"
#include "script/runtime/value/cell.h"

namespace vss {

class Session;

/// The state of one FOR statement. Zero-filled, it is a loop that is not running.
struct ForState {
    /// Takes the counter's reference, the start, the end and the step. Gives whether the body runs.
    bool ForInit(Session& session, std::span<Cell, 4> operands);
    /// NEXT. Gives whether the body runs again. Raises "FOR loop not initialized".
    bool ForNext(Session& session);

    /// A reference. The executor's own steps for a local INTEGER or LONG leave it EMPTY.
    Cell counter;
    Cell end;
    /// EMPTY while the loop is not running.
    Cell step;

private:
    bool goesOn(Session& session);
};
static_assert(sizeof(ForState) == forStateSize);

}  // namespace vss
