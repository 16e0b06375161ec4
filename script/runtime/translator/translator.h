#pragma once

#include <cstdint>

namespace vss {

class Routine;

/// Fills in a routine from the byte code at a position. This is also where code is verified: whatever could make a
/// step go astray, such as an unbalanced stack or an operand of the wrong kind, raises "Invalid module file".
void translate(Routine& routine, uint16_t entry);

}  // namespace vss
