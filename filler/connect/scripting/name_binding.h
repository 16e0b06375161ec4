#pragma once

#include <string_view>

#include "filler/connect/scripting/script_class.h"

namespace vireo {

/// What a script's BIND finds in the form of the active window; null when there is no such object or window.
Object* FINDOBJECTBYNAME(std::string_view name, ScriptClassId classId);

}  // namespace vireo
