#pragma once

// The filler's one session of the interpreter. It is opened when it is first needed.

#include <string>

#include "script/vsi_types.h"

namespace vireo {

/// Null while the session is closed.
extern VSSINSTANCE _SCRIPTINSTANCE;
/// The program's command line, which scripts read as COMMAND$.
extern std::string _COMMANDARGS;

/// Opens the session and registers the filler's classes and functions, unless that has been done. False on failure.
bool INITIALIZEVIREOSCRIPTDLL();

/// Closes the interpreter's session and its services, if they were started.
void CLOSEOFFVIREOSCRIPTS();

}  // namespace vireo
