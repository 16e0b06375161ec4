/*
 * Measures byte code instructions, from a table of fixed operand sizes and the counts that some
 * instructions carry in their code.
 */
#include "script/runtime/executor/opcodes.h"

#include "script/compiler/session/errors.h"
#include "script/runtime/builtins/builtin_info.h"

namespace vss {
namespace {

/// One digit for each opcode, ten in a row.
constexpr std::string_view operandBytes =
    "0001100024"
    "4002000000"
    "0002200000"
    "0002222220"
    "0024242221"
    "2101100002"
    "2222222222"
    "2202222222"
    "2222222222"
    "2222222222"
    "2200000000"
    "0011101223"
    "0000000000"
    "0000000000"
    "0000000000"
    "0000000000"
    "0020002200"
    "0002244660";
// A new opcode needs its digit too, or the lookup in instructionLength could leave the table.
static_assert(operandBytes.size() == opcodeCount);

}  // namespace

// These sub-codes are followed by one more byte, which instructionLength adds.
bool hasItemCount(uint8_t fileSubCode) {
    const auto code = FileCode(fileSubCode);
    return code == FileCode::printLine || code == FileCode::printOpen || code == FileCode::write ||
           code == FileCode::input;
}

size_t instructionLength(std::span<const uint8_t> code, size_t position) {
    requireSound(position < code.size() && code[position] < opcodeCount);
    size_t length = 1 + operandBytes[code[position]] - '0';
    // The fixed part must lie within the code before a count is read from it; the second check
    // covers what the count adds.
    requireSound(position + length <= code.size());

    const auto opcode = Opcode(code[position]);
    if (opcode == Opcode::file) length += hasItemCount(code[position + 1]);
    // Each target takes two bytes, so a count of 3 adds 6.
    if (opcode == Opcode::onGoto || opcode == Opcode::onGosub) length += 2 * code[position + 1];
    requireSound(position + length <= code.size());
    return length;
}

}  // namespace vss
