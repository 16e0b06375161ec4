#pragma once

// A form that arrives by mail must not run code or change a database unasked.

#include <string_view>

namespace vireo {

class Form;
struct FormParts;

/// Whether a form's scripts may run and its libraries be loaded. They may when they all come from a template in one of
/// the forms folders; about any others the user is asked.
bool mayRunScripts(const Form& form, const FormParts& parts);

/// Whether the template may name the tables that the form writes to: it lies in one of the forms folders, or the user
/// has let its scripts run, which can do more than that.
bool templateMayWriteP(const Form& form);
/// The question for any other table. It is asked once for each table while the form is open: the answer, yes or no,
/// holds until the form is closed.
bool userAllowsWriting(Form& form, std::string_view dataSource, std::string_view table);

}  // namespace vireo
