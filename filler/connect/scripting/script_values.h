#pragma once

// Between the values of forms and the cells of scripts.

#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/ref_object.h"
#include "script/vsi_types.h"

namespace vireo {

class Value;

/// Fills a cell that holds no string. No value gives NULL, and a date loses its time of day. The cell stays as it is
/// for a kind of value that scripts do not have.
void GETVSVALUE(const Value* value, VSSVALUE& cell);
/// Null for NULL, EMPTY and objects.
Ref<Value> GETVFVALUE(const VSSVALUE& cell);
/// Nothing for what is no string.
std::optional<std::string> GETVFSTRING(const VSSVALUE& cell);
/// 0 for what is no number.
double GETVSNUMBER(const VSSVALUE& cell);

/// A string with one reference; null when it cannot be made.
VSSSTRING newScriptString(std::string_view text);
/// Empty for null.
std::string_view textOf(VSSSTRING string);

/// Makes a cell that holds no string a STRING with a reference of its own.
void setText(VSSVALUE& cell, std::string_view text);
VSSVALUE objectCell(VSSHANDLE handle);

}  // namespace vireo
