#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/runtime/executor/instruction.h"

namespace vss {

class Module;

/// A procedure, or a stretch of module-level code, ready to run.
class Routine {
public:
    struct Parameter {
        const DataType* type;
        bool byValue;
    };
    struct Slot {
        uint32_t offset;
        const DataType* type;
    };
    struct Statement {
        uint32_t firstInstruction;
        uint16_t line;
        /// The cells that are on the stack when it starts: the selector of a SELECT.
        uint16_t depth;
        /// For the tests of a later CASE, which lie apart from the rest of their statement: the index of the SELECT.
        std::optional<uint32_t> partOf = {};
    };

    /// Symbol 0 makes one for module-level code.
    Routine(Module& module, SymbolOffset procedure);

    /// Translates the procedure unless that has been done. Raises "Sub or function not defined" when it has no body.
    void prepare();
    /// That of the procedure, or else of the module.
    std::string_view name() const;

    uint32_t firstParameterOffset() const { return result ? sizeof(Cell) : 0; }
    const Statement& statementAt(const Instruction* instruction) const;
    const Statement& CodeNextStatement(const Instruction* instruction) const;

    Module& module;
    const SymbolOffset procedure;
    /// Null for a SUB.
    const DataType* result = nullptr;
    std::vector<Parameter> parameters;
    /// The type word with which the result cell starts.
    uint16_t resultWord = 0;

    // What the translator fills in.

    /// Null until then.
    const Instruction* entry = nullptr;
    uint32_t localsOffset = 0;
    uint32_t stackOffset = 0;
    uint32_t frameSize = 0;
    /// Whether a return has more to do than to drop the arguments.
    bool needsCleanup = false;
    std::map<SymbolOffset, Slot> locals;
    /// The locals that may hold references.
    std::vector<Slot> countedLocals;
    std::vector<Instruction> instructions;
    /// In the order of the code. The first starts at the entry, and the last is a return.
    std::vector<Statement> statements;
    std::deque<VariableSite> variableSites;
    std::deque<CallSite> callSites;
    std::vector<Value> literals;

private:
    size_t stretchAt(const Instruction* instruction) const;

    /// Read at once, so that reporting an error cannot stumble over a damaged name.
    std::string procedureName;
};

}  // namespace vss
