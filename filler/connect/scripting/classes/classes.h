#pragma once

// The classes and functions that every script can use.

#include <vector>

#include "filler/connect/scripting/script_class.h"

namespace vireo {

namespace scriptEvent {
constexpr uint16_t afterEdit = 2;
constexpr uint16_t beforeEdit = 3;
constexpr uint16_t formula = 8;
constexpr uint16_t click = 102;
}  // namespace scriptEvent

const ScriptClass& fieldClass();
const ScriptClass& listBoxClass();
const ScriptClass& formClass();
const ScriptClass& tableClass();
const ScriptClass& buttonClass();
const ScriptClass& menuItemClass();

// Defined by the database links.
const ScriptClass& dbClass();
const ScriptClass& dbRecordClass();
const ScriptClass& dbRecordsClass();

/// Defined by the DDE client.
const ScriptClass& ddeClass();

/// The functions that open and find forms.
const std::vector<ScriptProcedure>& formFunctions();
const std::vector<ScriptProcedure>& financialFunctions();

}  // namespace vireo
