#pragma once

// The file statements and functions that have files of their own. The table in file_operations.cpp has them all.

#include "script/runtime/builtins/arguments.h"
#include "script/runtime/files/file_table.h"

namespace vss::fileOp {

using Handler = Cell(Context& context, Arguments arguments);

// Text.
Handler printLine, printOpen, write, FileInputItems, lineInput, inputBytes;

// Records and binary data.
Handler put, get;

// Names and directories.
Handler copy, rename, kill, makeDirectory, removeDirectory, changeDirectory, changeDrive, currentDirectory, dir;
Handler setAttributes, getAttributes, dateTime, length;

inline FileRec& fileOf(Context& context, Cell& number) {
    return context.session.files[integerOf(context, number)];
}

}  // namespace vss::fileOp
