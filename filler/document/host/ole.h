#pragma once

// What the document tells the OLE server. Each call answers whether it succeeded.

#include "platform/system/path.h"

namespace vireo {

class Form;

/// Registers an open form as a document that containers may link to.
bool OMSVRREGISTERDOC(Form& form, const platform::Path& name);

/// Revokes the form's document, if it has one, and waits until the container has released it.
bool OMSVRCLOSEDOC(Form& form);

/// Tells the container that the embedded form was saved.
bool OMSVRUPDATE(Form& form);

}  // namespace vireo
