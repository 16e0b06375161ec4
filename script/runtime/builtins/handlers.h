#pragma once

// The built-ins, by subject. The table in builtins.cpp gives their ids and signatures.

#include "script/runtime/builtins/builtins.h"

namespace vss::builtin {

using Handler = Cell(Context& context, Arguments arguments);

// Numbers.
Handler acos, asin, atn, atn2, cos, sin, tan, exp, log, sqr, sgn, round, rnd, randomize;

// Strings.
Handler asc, chr, len, left, right, mid, ltrim, rtrim, trim, lcase, ucase, space, string, instr, strCompare;
Handler str, val, bin, oct, hex, format;
Handler lset, rset, midStatement;

// Dates and times.
Handler now, today, time, timer, dateNumber, timeNumber, dateValue, timeValue, isDate, setDate, setTime;
Handler year, month, day, weekday, hour, minute, second;

// Values and arrays.
Handler isEmpty, isNull, isNumeric, dataType, lbound, ubound;

// The host and the system.
Handler beep, messageBox, inputBox, command, run, sendKeys, activateApp, shell, environment, imeStatus;

}  // namespace vss::builtin
