#pragma once

namespace vireo {

class Form;

/// Hands the link library the program's callbacks.
void INITIALIZEDBPROCS();
/// Tells the link library that all forms are being closed, or that this is over.
void setClosingAllForms(bool closing);
/// Closes every connection at the end of the program.
void shutDownDatabases();

/// Whether the field that was edited last has links to query by.
bool canQueryP(const Form& form);
void QUERYDBFORUSER(Form& form);
void HANDLENEXTQUERY(Form& form);
void HANDLEPREVIOUSQUERY(Form& form);

}  // namespace vireo
