#pragma once

namespace vireo {

class Form;

/// Lets the user choose the printer.
void PRINTERSETUP();
/// Asks what to print of a form, and prints it.
void printForm(Form& form);

}  // namespace vireo
