/*
 * Explores byte code from an entry position with a worklist, going on to the following instruction
 * where control can and to whatever jumpTargets yields. The result maps positions to how they are
 * reached, and is checked for overlaps once it is complete.
 */
#include "script/runtime/translator/flow.h"

#include "script/compiler/module/module.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {
namespace {

/// The reset and the jump that follow ON ERROR GOTO.
constexpr size_t handlerEntrySize = 4;

/// RETURN and RESUME count as going on, since they can fail under ON ERROR RESUME NEXT.
bool goesOn(Opcode opcode) {
    // Relies on the order of the opcodes: everything from exitProcedure to returnFrame leaves.
    return opcode != Opcode::end && opcode != Opcode::halt && opcode != Opcode::jump &&
           (opcode < Opcode::exitProcedure || opcode > Opcode::returnFrame);
}

}  // namespace

std::vector<uint16_t> jumpTargets(Module& module, uint16_t position) {
    const size_t end = position + instructionLength(module.code, position);
    // Offsets count from the end of their operand, modulo 65536: an operand at 20 that holds
    // 0xFFF0 leads back to 6.
    const auto targetOf = [&](size_t operand) { return uint16_t(operand + 2 + module.codeWord(operand)); };
    switch (Opcode(module.code[position])) {
    case Opcode::onErrorGoto: return {uint16_t(end + handlerEntrySize)};
    case Opcode::resumeLabel:
    case Opcode::forStart:
    case Opcode::forAllStart:
    case Opcode::forNext:
    case Opcode::forAllNext:
    case Opcode::jumpIfFalse:
    case Opcode::jumpIfTrue:
    case Opcode::jump:
    case Opcode::gosub: return {targetOf(end - 2)};
    case Opcode::onGoto:
    case Opcode::onGosub: {
        std::vector<uint16_t> targets;
        for (size_t operand = position + 2; operand < end; operand += 2) targets.push_back(targetOf(operand));
        return targets;
    }
    default: return {};
    }
}

std::map<uint16_t, Arrival> reachableCode(Module& module, uint16_t entry) {
    std::map<uint16_t, Arrival> reached{{entry, {true, false}}};
    std::vector<uint16_t> unexplored{entry};
    const auto reach = [&](uint16_t position) -> Arrival& {
        // A known position keeps its flags and is not queued again, which is what ends the loop on
        // cyclic code.
        const auto [found, isNew] = reached.try_emplace(position);
        if (isNew) unexplored.push_back(position);
        return found->second;
    };

    while (!unexplored.empty()) {
        const uint16_t position = unexplored.back();
        unexplored.pop_back();
        const size_t length = instructionLength(module.code, position);
        const auto opcode = Opcode(module.code[position]);
        if (goesOn(opcode)) reach(uint16_t(position + length));
        for (const uint16_t target : jumpTargets(module, position)) {
            Arrival& arrival = reach(target);
            arrival.isTarget = true;
            arrival.repeats |= target <= position || opcode == Opcode::gosub || opcode == Opcode::onGosub;
        }
    }

    // The map is in ascending order, so an instruction of 3 bytes at 10 needs the next one at 13
    // or later. Starting from the entry also rejects a jump to before it.
    size_t end = entry;
    for (const auto& [position, arrival] : reached) {
        requireSound(position >= end);
        end = position + instructionLength(module.code, position);
    }
    return reached;
}

}  // namespace vss
