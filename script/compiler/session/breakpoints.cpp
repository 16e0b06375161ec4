/*
 * Keeps the list of breakpoints and patches the code of modules to match. Setting one finds a
 * statement marker and overwrites its opcode with a break marker; the line number after it stays,
 * so the code keeps its layout and clearing only restores the opcode. The list and the patched
 * bytes must therefore change together.
 */
#include "script/compiler/session/breakpoints.h"

#include <algorithm>
#include <optional>

#include "script/compiler/module/module.h"
#include "script/runtime/executor/opcodes.h"
#include "script/vsi_types.h"

namespace vss {
namespace {

constexpr size_t mostBreakpoints = 100;

/// The first marker of the lowest line from the given one on. Code is not always in the order of its lines.
std::optional<uint16_t> findMarker(const Module& module, uint16_t line) {
    std::optional<uint16_t> best;
    // Steps by whole instructions, since a byte inside an operand could equal a marker's opcode.
    for (size_t position = 0; position < module.code.size(); position += instructionLength(module.code, position)) {
        const auto opcode = Opcode(module.code[position]);
        // Break markers count too. Otherwise a line that already has a breakpoint would be passed
        // over in favour of a later one.
        if (opcode != Opcode::lineMarker && opcode != Opcode::breakMarker) continue;
        const uint16_t found = module.codeWord(position + 1);
        // The strict comparison keeps the first marker among those of the same line.
        if (found >= line && (!best || found < module.codeWord(*best + 1))) best = uint16_t(position);
    }
    return best;
}

}  // namespace

int Breakpoints::set(uint16_t id, Module& module, uint16_t line, bool orLater) {
    if (find(id)) return VSI_DUPLICATE;
    if (list.size() >= mostBreakpoints) return VSI_NOT_AVAILABLE;
    const std::optional<uint16_t> position = findMarker(module, line);
    if (!position) return VSI_NO_STATEMENT;
    const uint16_t found = module.codeWord(*position + 1);
    if (found != line && !orLater) return VSI_NO_STATEMENT;
    // Tested with the line found, not the one asked for: a request for 11 that lands on 12 is a
    // duplicate if 12 has a breakpoint.
    if (find(module, found)) return VSI_DUPLICATE;

    list.push_back({&module, *position, found, id, true});
    module.code[*position] = uint8_t(Opcode::breakMarker);
    return VSI_OK;
}

// The argument must be an element of the list itself, not a copy, because its index comes from its
// address. The reference is no longer valid afterwards.
void Breakpoints::clear(const Breakpoint& breakpoint) {
    breakpoint.module->code[breakpoint.position] = uint8_t(Opcode::lineMarker);
    list.erase(list.begin() + (&breakpoint - list.data()));
}

// Leaves break markers in the code, unlike clear.
void Breakpoints::forget(const Module& module) {
    std::erase_if(list, [&](const Breakpoint& b) { return b.module == &module; });
}

Breakpoint* Breakpoints::find(uint16_t id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Breakpoint& b) { return b.id == id; });
    return found == list.end() ? nullptr : &*found;
}

Breakpoint* Breakpoints::find(const Module& module, uint16_t line) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Breakpoint& b) { return b.module == &module && b.line == line; });
    return found == list.end() ? nullptr : &*found;
}

bool Breakpoints::stopsAt(const Module& module, uint16_t position) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const Breakpoint& b) { return b.module == &module && b.position == position && b.enabled; });
}

std::vector<uint8_t> Breakpoints::plainCode(const Module& module) const {
    std::vector<uint8_t> code = module.code;
    for (const Breakpoint& breakpoint : list)
        if (breakpoint.module == &module) code[breakpoint.position] = uint8_t(Opcode::lineMarker);
    return code;
}

}  // namespace vss
