#pragma once

#include "fcore/object/core/object.h"

namespace vireo {

/// A change that can be taken back: the base of the editor's undo records and of the application's.
class UndoItemBase : public Object {
public:
    /// True when the record is used up; otherwise its holder keeps it.
    virtual bool doUndo() { return true; }
};

}  // namespace vireo
