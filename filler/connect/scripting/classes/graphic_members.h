#pragma once

// The members that several classes have.

#include "filler/connect/scripting/script_class.h"

namespace vireo {

/// Whether the value that is assigned to a switch turns it on, as TRUE and 1 do.
bool switchedOn(const ScriptCall& call);

/// For a class of graphics.
ScriptProperty visibleProperty();
ScriptProperty enabledProperty(ScriptBody get, ScriptBody set);

}  // namespace vireo
