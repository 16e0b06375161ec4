#pragma once

// What the document needs of the tool bar that a template may carry.

#include "fcore/object/core/object.h"

namespace vireo {

class SCRIPTITEM;

void registerToolBarConstructors();

/// Reads a tool-bar button of a template of version 0.9 or older, which stands there without a type id.
Owned<SCRIPTITEM> readOldToolBarItem(File& file);

}  // namespace vireo
