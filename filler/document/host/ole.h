#pragma once

// What the document tells the OLE server. Each call answers whether it succeeded.

namespace vireo {

class Form;

/// Registers an open form as a document that containers may link to.
bool OMSVRREGISTERDOC(Form& form);

/// Revokes the form's document, if it has one, and waits until the container has released it.
bool OMSVRCLOSEDOC(Form& form);

/// Tells the container to fetch the embedded form, which saves it. Tells the user when no container listens.
bool OMSVRUPDATE(Form& form);

}  // namespace vireo
