#pragma once

// A form that arrives by mail must not run code unasked.

namespace vireo {

class Form;
struct FormParts;

/// Whether a form's scripts may run and its libraries be loaded. They may when they all come from a template in one of
/// the forms folders; about any others the user is asked.
bool mayRunScripts(const Form& form, const FormParts& parts);

}  // namespace vireo
