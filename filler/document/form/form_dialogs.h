#pragma once

// The open and save dialogs for form files. A chosen name moves `_FORMSDIRECTORY` to its folder.

#include <optional>

#include "platform/system/path.h"

namespace vireo {

class Form;

/// Asks for a template or a filled form to open, and for its password if it has one.
std::optional<platform::Path> queryFormToOpen(bool isTemplate);

/// Asks where to save a filled form, starting at a file or else in `_FORMSDIRECTORY`. The form takes the user's
/// choices of a password and of carrying its template.
std::optional<platform::Path> QUERYVALUEFILENAME(Form& form, const platform::Path& start = {});
/// The same for a template.
std::optional<platform::Path> QUERYTEMPLATEFILENAME(Form& form, const platform::Path& start = {});

}  // namespace vireo
