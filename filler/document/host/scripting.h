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

/// While one exists, the filler is handling an entry or the form, and the scripts that it runs meanwhile are a part of
/// that. The keys that they send are typed once the last has gone, after what its handling has posted, and those
/// scripts never wait for them.
class KeysAfterHandling {
public:
    KeysAfterHandling();
    ~KeysAfterHandling();
    KeysAfterHandling(const KeysAfterHandling&) = delete;
    KeysAfterHandling& operator=(const KeysAfterHandling&) = delete;
};

/// An object is about to be destroyed or can be used no more: scripts that still hold it get "Object variable not set".
void withdrawFromScripts(const Object& object);

}  // namespace vireo
