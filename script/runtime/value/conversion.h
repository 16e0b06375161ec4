#pragma once

// Conversions of a value cell in place. They keep its variant flag, and leave it as it was when they raise an error.

#include <cstdint>
#include <string>

#include "script/runtime/value/cell.h"

namespace vss {

class Session;

/// Rounds half to even. Raises "Overflow".
int32_t roundToLong(double value);
/// The value itself; raises "Overflow" for an infinite one and "Illegal function call" for one that is no number.
double checkedReal(double value);

/// Converts a cell of type EMPTY to DATE to a number or DATE.
void ValCoerceNumeric(Cell& cell, ValType target);
/// As above, but gives false in the place of raising an error.
bool ValCoerceChecked(Cell& cell, ValType target);

void ValToType(Session& session, Cell& cell, ValType target);
void ValToDate(Session& session, Cell& cell);
void ValToString(Session& session, Cell& cell);
/// Reads a STRING as a number in the session's locale; the targets EMPTY and NULL give a DOUBLE.
void ValFromString(Session& session, Cell& cell, ValType target);
/// Makes the cell an INTEGER that is 0 for false. NULL stays NULL.
void ValToBoolean(Session& session, Cell& cell);
/// Makes an EMPTY or a number a STRING.
void ValNumberToText(Session& session, Cell& cell);

/// The general text of an EMPTY or a number.
std::string numberText(const Cell& number, char decimalCharacter);

}  // namespace vss
