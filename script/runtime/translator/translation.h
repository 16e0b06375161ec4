#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "script/runtime/executor/opcodes.h"
#include "script/runtime/translator/flow.h"
#include "script/runtime/translator/operand_stack.h"

namespace vss {

/// The translation of one routine: a single pass over its byte code, in the order of the positions.
class Translation {
public:
    Translation(Routine& routine, uint16_t entry);
    void run();

private:
    struct Label {
        std::optional<size_t> depth;
        size_t instruction = 0;
        /// The statement that jumps here.
        uint32_t statement = 0;
    };
    struct PendingCall {
        Opcode preparedBy;
        /// The callee, or the host class of a NEW.
        SymbolOffset symbol;
        bool hasResult;
        /// The index of the result cell, or else of the first argument.
        size_t firstCell;
        size_t outerFloor;
    };
    struct TypedLoop {
        uint16_t counter;
        ValType type;
    };

    // translation.cpp
    Opcode opcode() const;
    uint8_t byteOperand(size_t index = 0) const;
    uint16_t wordOperand(size_t index = 0) const;
    /// The next opcode, unless a jump leads to it.
    std::optional<Opcode> peek() const;
    /// Takes the next instruction as part of the current one.
    void consumeNext();
    void arrive(const Arrival& arrival);
    void translateInstruction();
    void beginStatement();
    void marker();
    void leave();
    /// Adds a jump operand to the instruction just made. The stack is as the target will find it.
    void jumpTo(uint16_t target);
    uint16_t target() const;
    /// An instruction that stands between statements, with an empty stack.
    Instruction& control(Step step, size_t takes = 0);
    void jump();
    void jumpByNumber();
    void errorStatement();

    // translation_values.cpp
    bool constant();
    void literal(std::string_view text);
    bool typedConversion();
    bool typedArithmetic();
    bool typedComparison();
    void conditionalJump();
    void branch(Comparison comparison);
    void operation();
    void stackOnly();

    // translation_variables.cpp
    void layOutLocals();
    void addLocal(SymbolOffset symbol);
    uint16_t stateOffset(SymbolOffset symbol, DataType::Kind kind) const;
    const VariableSite& siteOf(SymbolOffset symbol, bool ofObject);
    void describeArgument(VariableSite& site, size_t index) const;
    void describeMember(VariableSite& site);
    void variable();
    void variableValue(const VariableSite& site);
    void element(const VariableSite& site, bool asAddress);
    void assignment();
    void redim();
    void forStart();
    void forNext();
    void forAll();
    void alias();

    // translation_calls.cpp
    void prepareCall();
    void beginCall(SymbolOffset symbol, bool hasResult);
    void newObject();
    void call();
    void directCall(const PendingCall& pending);
    void linkedCall(const PendingCall& pending, bool isExternal);
    void event();

    Routine& routine;
    Module& module;
    std::map<uint16_t, Arrival> code;
    std::map<uint16_t, Arrival>::const_iterator current;
    OperandStack stack;
    /// Whether the instruction before can go on to the current one.
    bool reachable = true;
    uint16_t line = 0;
    std::map<uint16_t, Label> labels;
    /// The index of each instruction that jumps, and its target.
    std::vector<std::pair<size_t, uint16_t>> jumps;
    std::vector<PendingCall> pendingCalls;
    /// By the offset of the loop's state.
    std::map<uint16_t, TypedLoop> typedLoops;
    /// The state of each FORALL, by the position at which it is left.
    std::multimap<uint16_t, uint16_t> forAllExits;
};

}  // namespace vss
