#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace vss {

class Module;

/// How an instruction is reached, other than from the one before it.
struct Arrival {
    bool isTarget = false;
    /// By a jump back, a GOSUB or a call: whatever can make code run more than once.
    bool repeats = false;
};

/// The instructions that can be reached from a position, by position. Raises "Invalid module file" when one is
/// undefined, lies outside the code or overlaps another.
std::map<uint16_t, Arrival> reachableCode(Module& module, uint16_t entry);

/// Where the instruction at a position may jump to, in the order of its operands.
std::vector<uint16_t> jumpTargets(Module& module, uint16_t position);

}  // namespace vss
