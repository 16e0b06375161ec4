#pragma once

// The form in which code is run. The translator turns the byte code of a procedure into instructions that each name
// the function that carries them out, and that address the frame directly where the types allow. They exist only in
// memory: module files and the debugger know the byte code alone.

#include <cstdint>

#include "script/compiler/module/symbols.h"
#include "script/runtime/storage/place.h"

namespace vss {

class Context;
class Routine;
struct Instruction;
struct ScriptClass;

/// Carries out an instruction in the frame that starts at `base`. Gives the instruction to go on with, or null when
/// the run ends or is suspended.
using Step = const Instruction* (*)(const Instruction* instruction, char* base, Context& context);

/// A mention of a variable in the code.
struct VariableSite {
    enum class Home : uint8_t {
        frame,      ///< A local, the result or a BYVAL parameter, at `offset`.
        reference,  ///< Whatever the argument cell at `offset` designates.
        module,     ///< At `place`.
        imported,   ///< At `place`, while `epoch` is the session's.
        me,         ///< At `offset` in ME, which must have the `layout`.
        object,     ///< The same in the object or TYPE instance on the stack.
    };

    Home home;
    uint8_t subscripts = 0;
    SymbolOffset symbol = 0;
    uint32_t offset = 0;
    const DataType* type = nullptr;
    const DataType* layout = nullptr;
    mutable Place place{};
    mutable uint32_t epoch = 0;
    /// Of a one-dimensional array declared with bounds; else an extent of 0. Typed steps save looking at the type.
    Dimension onlyBounds{};
};

/// A call whose callee is found when it is made.
struct CallSite {
    enum class Receiver : uint8_t { none, me, cell };

    SymbolOffset symbol;
    Receiver receiver;
    /// Whether the receiver's class may override the method.
    bool overridable;
    bool hasResult;
    /// The last callee, which is good while the receiver's class and the session's epoch are the same.
    mutable Routine* callee = nullptr;
    mutable const ScriptClass* receiverClass = nullptr;
    mutable uint32_t epoch = 0;
};

struct Instruction {
    Step run;
    // Offsets into the frame.
    uint16_t result;
    uint16_t left;
    uint16_t right;
    /// The type word of the stack cell that a result stands for.
    uint16_t tag;
    /// The end of the stack cells that are in use.
    uint16_t live;
    /// A count, a symbol, a line or the like.
    uint16_t number;
    /// From this instruction to the target of its jump.
    int32_t jump;
    union {
        int64_t immediate;
        char* address;
        const void* table;
        const VariableSite* variable;
        const CallSite* call;
        Routine* routine;
    };
};

}  // namespace vss
