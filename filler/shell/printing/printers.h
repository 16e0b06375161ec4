#pragma once

#include <string>

#include "platform/print/printer.h"

namespace vireo {

struct PageGeometry;

/// A printer, and what the user has set up for it in this run of the program.
struct PRINTER {
    platform::Printer device;
    platform::Sides sides = platform::Sides::printerDefault;

    /// Its name and port, as the dialogs show them.
    std::string GETPRINTSTRING() const;
    /// The settings for printing on the sheet of a page; for null, the usual ones.
    platform::PrintSettings READDEVICEPARAMETERS(const PageGeometry* page) const;
};

/// Where jobs go: the desktop's default printer, until the user chooses another.
const PRINTER& GETTARGETPRINTER();

/// Lets the user choose the target printer.
void PRINTERSETUP();

/// Forgets that choice.
void DESTROYPRINTERS();

}  // namespace vireo
