#pragma once

namespace vss {

class Module;

/// Goes through the records and the code of a module that was read from outside, and translates its procedures.
/// Raises "Invalid module file" at the first fault. Nothing is run, and no other module is needed.
void validateModule(Module& module);

}  // namespace vss
