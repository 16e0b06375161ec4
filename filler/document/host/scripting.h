#pragma once

// What the document needs of the script binding, besides the members of `Form`, `FORMFIELD` and `ACTIONBUTTON` that
// run scripts.

#include <cstdint>
#include <string_view>

namespace vireo {

class Object;

/// The kinds of a form's own scripts. Stored in files.
enum class FormScript : int8_t { newForm = 0, open = 1, save = 2, close = 3, declarations = 4 };

/// Whether a name is a keyword of the script language; false when the interpreter cannot be started.
bool VIREOSCRIPTKEYWORD(std::string_view name);

/// An object is about to be destroyed or can be used no more: scripts that still hold it get "Object variable not set".
void withdrawFromScripts(const Object& object);

}  // namespace vireo
