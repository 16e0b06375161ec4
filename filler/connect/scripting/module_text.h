#pragma once

#include <string>
#include <vector>

namespace vireo {

class Form;
class Script;
struct FormParts;

/// The source of a form's module: its scripts, a variable for each object that they know, and the procedure
/// "initialize", which binds the variables and attaches the event handlers.
struct ModuleText {
    std::string source;
    /// In the order in which they stand. Each knows its first line.
    std::vector<Script*> scripts;
};

/// With `declareAll`, fields and named menu items get a variable even if no script is known to refer to them.
ModuleText GENERATEMODULESCRIPT(const Form& form, const FormParts& parts, bool declareAll);

}  // namespace vireo
