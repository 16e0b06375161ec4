#pragma once

// The steps for variables, elements and loops over them, whatever their types.

#include "script/runtime/executor/instruction.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

/// What an instruction does with its `variable`, or with the element that the subscripts on the stack name.
enum class Use { value, address, elementValue, elementAddress, eraseElement, testElement };

/// Pops the object and the subscripts, as far as there are any, and pushes the outcome.
Step variableStep(Use use);
/// The same for the element uses of a LIST, whose key is the top cell.
Step listStep(Use use);
/// Writes a reference to `variable` into the cell `result`; with `number` set, to its element at the INTEGER `left`.
Step lateAddressStep();
/// Assigns the top cell to `variable`, and pops it and the cell under it.
Step assignVariableStep();

/// What the typed steps for a parameter do when its argument is of another type, or a property.
const Instruction* loadOtherArgument(const Instruction* at, char* base, Context& context);
const Instruction* storeOtherArgument(const Instruction* at, char* base, Context& context);

/// The step of assign, erase, the REDIMs with `number` dimensions, and of the opcodes that name the state of a FOR or
/// a FORALL, which lies at `right`. For an alias, erase removes the element.
Step storageStep(Opcode opcode);
Step eraseAliasStep();
Step forAllEndStep();

}  // namespace vss
