#pragma once

#include "script/vsi_types.h"

namespace vireo {

/// A new execution context of the interpreter, which is the current one for as long as this object lasts.
class ExecutionContext {
public:
    /// Tells the user when none can be made.
    ExecutionContext();
    ~ExecutionContext();
    ExecutionContext(const ExecutionContext&) = delete;
    ExecutionContext& operator=(const ExecutionContext&) = delete;

    explicit operator bool() const { return own != nullptr; }
    VSSTHREAD handle() const { return own; }

private:
    VSSTHREAD own = nullptr;
    VSSTHREAD previous = nullptr;
};

}  // namespace vireo
