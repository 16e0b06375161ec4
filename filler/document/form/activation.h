#pragma once

// From files to open forms.

#include "fcore/object/core/object.h"
#include "platform/system/path.h"

namespace vireo {

class Form;

// These three need no window and run no script. They answer null, after a message, when the file cannot be used.

/// A new filled form, still without its default values.
Owned<Form> makeFilledForm(const platform::Path& templateFile);
Owned<Form> readFilledForm(const platform::Path& file);
/// The template itself.
Owned<Form> GETREGISTEREDDEVELOPMENTFORM(const platform::Path& file);

/// Shows the first page of a form that has just got its window, and starts its scripts. False when one closed it.
bool startForm(Form& form, bool isNew);

/// Makes a new filled form from a template, or opens a filled form, gives it a window and starts its scripts. Without
/// a name the user is asked for one; `cachedTemplate` is copied in place of reading one. A file that a window shows
/// already is brought to the top. Null when nothing was opened.
Form* ACTIVATEEXECUTIONFORM(bool fromTemplate, const platform::Path& name = {}, const Form* cachedTemplate = nullptr);

/// Does what a file's extension asks for: ".VFM" opens it, ".VTM" makes a new form from it.
Form* ACTIVATEINITIALFORM(const platform::Path& file);

}  // namespace vireo
