#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "script/compiler/module/module.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

constexpr Opcode operator+(Opcode opcode, int distance) {
    return static_cast<Opcode>(static_cast<int>(opcode) + distance);
}

/// The positions of jump operands that wait for one target.
using JumpChain = std::vector<uint16_t>;

/// Appends instructions to a module's code.
class Emitter {
public:
    explicit Emitter(Module& module) : module(module) {}

    uint16_t position() const { return static_cast<uint16_t>(module.code.size()); }

    void op(Opcode opcode) { byte(static_cast<int>(opcode)); }
    void op(Opcode opcode, int operand) {
        op(opcode);
        word(operand);
    }
    void opWithByte(Opcode opcode, int operand) {
        op(opcode);
        byte(operand);
    }
    void byte(int value) { module.EmitByte(static_cast<uint8_t>(value)); }
    void word(int value) { module.EmitWord(static_cast<uint16_t>(value)); }

    /// A jump operand that GenJumpResolve will fill in. Gives its position.
    uint16_t forwardOperand() { return module.EmitWord(0); }
    uint16_t jumpForward(Opcode opcode) {
        op(opcode);
        return forwardOperand();
    }
    void backwardOperand(uint16_t target) { patch(forwardOperand(), target); }
    void jumpBack(Opcode opcode, uint16_t target) { patch(jumpForward(opcode), target); }

    /// Makes the current position the target.
    void GenJumpResolve(uint16_t operand) { patch(operand, position()); }
    void GenJumpChainResolve(const JumpChain& chain) {
        for (uint16_t operand : chain) GenJumpResolve(operand);
    }
    void patch(uint16_t operand, uint16_t target) {
        module.CodePatchWord(operand, static_cast<uint16_t>(target - (operand + sizeof(uint16_t))));
    }

    // The cells on the evaluation stack.

    int depth() const { return cells; }
    int maxDepth() const { return mostCells; }
    void setDepth(int depth) {
        cells = depth;
        mostCells = std::max(mostCells, cells);
    }
    /// An instruction without operands that pushes one cell.
    void push(Opcode opcode) {
        op(opcode);
        setDepth(cells + 1);
    }

private:
    Module& module;
    int cells = 0;
    int mostCells = 0;
};

/// Takes back the code that is emitted while it lives, unless told to keep it.
class TentativeCode {
public:
    explicit TentativeCode(Module& module) : module(module), size(module.code.size()) {}
    TentativeCode(const TentativeCode&) = delete;
    TentativeCode& operator=(const TentativeCode&) = delete;
    ~TentativeCode() {
        if (!kept) module.code.resize(size);
    }

    uint16_t start() const { return static_cast<uint16_t>(size); }
    void keep() { kept = true; }

private:
    Module& module;
    size_t size;
    bool kept = false;
};

}  // namespace vss
