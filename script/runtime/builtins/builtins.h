#pragma once

// What the executor and the session need of the built-ins and the file statements.

#include <cstdint>
#include <span>
#include <string_view>

#include "script/runtime/value/cell.h"

namespace vss {

class Context;
class Session;

/// The cells of an operation's arguments. They stay the stack's: the operation may convert them in place, and the
/// executor releases them afterwards, also after an error.
using Arguments = std::span<Cell>;

struct Operation {
    /// Gives the result, with references of its own; a statement gives an EMPTY cell.
    Cell (*run)(Context& context, Arguments arguments);
    /// For an operation with an item count, the cells that come before the items.
    uint8_t argumentCount;
    bool hasResult;
};

/// The built-in of an id, or null when there is none. The executor does both forms of YIELD itself.
const Operation* builtinOperation(uint8_t id);

/// The file statement or function of a sub-code, or null when there is none.
const Operation* fileOperation(uint8_t subCode);

/// PRINT to the host. TAB and SPC cells hold their number as an INTEGER does.
void printToHost(Context& context, Arguments items, bool keepLineOpen);

void FileCloseAll(Session& session);
/// Called before a context is freed, which may be while it waits for its keys.
void KeysForgetContext(Context& context);

/// -1, 0 or 1, as STRCOMPARE orders two texts.
int compareTexts(std::string_view left, std::string_view right, bool ignoreCase);

}  // namespace vss
