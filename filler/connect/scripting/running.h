#pragma once

// Running the scripts of a form. Each run has an execution context of its own, keeps its form open, and lets the
// program handle its events whenever the script yields.

#include <functional>
#include <initializer_list>
#include <string_view>

namespace vireo {

class Form;
class Object;

/// Runs what `start` begins in the interpreter to its end. Scripts that set each other off without end are stopped
/// with "Out of stack space"; the user can stop any with Ctrl+Break (script_stop.h).
void RUNSCRIPT(Form& form, const std::function<int()>& start);

/// Runs the procedure of that name in the form's module, with strings as its arguments. False when the form has no
/// module or the module no such procedure.
bool RUNSCRIPTPROCEDURE(Form& form, std::string_view name, std::initializer_list<std::string_view> arguments = {});
/// The same with one object as the argument.
bool RUNSCRIPTPROCEDURE(Form& form, std::string_view name, Object& argument);

/// Answers a script that yields: handles the events that wait, and has it go on unless the program is ending. The run
/// is not suspended for this, since a destructor or a module's Terminate procedure cannot be.
int HANDLEYIELDNODEBUGGER();

/// Has a form's window closed, with the usual questions, when the running script has returned.
void closeAfterScript(Form& form);

}  // namespace vireo
