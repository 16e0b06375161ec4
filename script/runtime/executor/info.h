#pragma once

#include "script/runtime/value/cell.h"

namespace vss {

class Context;

/// VSI_INFO: the answer to the INTEGER selector on top of the stack, with a reference of its own. An unknown selector
/// is its own answer. Places on the stack are given as offsets, and no real address is ever told.
Cell runTimeInfo(Context& context);

}  // namespace vss
