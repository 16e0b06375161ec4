#pragma once

// Running the scripts of a form. Each run has an execution context of its own, and lets the program handle its events
// whenever the script yields. No form that a script has touched is closed before the outermost run has ended.

#include <initializer_list>
#include <string_view>

namespace vireo {

class Form;

/// Runs the procedure of that name in the form's module, with strings as its arguments. False when the form has no
/// module or the module no such procedure.
bool RUNSCRIPTPROCEDURE(Form& form, std::string_view name, std::initializer_list<std::string_view> arguments = {});

}  // namespace vireo
