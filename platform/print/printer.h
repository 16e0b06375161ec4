#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

/// The numbers are those by which printer drivers know the sheets.
enum class Paper {
    letter = 1,
    tabloid = 3,
    ledger = 4,
    legal = 5,
    statement = 6,
    executive = 7,
    a3 = 8,
    a4 = 9,
    a5 = 11,
    b4 = 12,
    b5 = 13,
    folio = 14,
    envelope9 = 19,
    envelope10 = 20,
    envelope11 = 21,
    envelope12 = 22,
    envelope14 = 23,
};

enum class Sides { printerDefault, one, twoLongEdge, twoShortEdge };

struct PrintSettings {
    Paper paper = Paper::letter;
    bool portrait = true;
    bool color = true;
    Sides sides = Sides::printerDefault;
};

enum class PrinterDriver { cups, pdf };

/// A queue of the print system, or the printer that writes PDF files.
struct Printer {
    std::string name;  ///< In UTF-8, as the print system spells it.
    PrinterDriver driver = PrinterDriver::cups;

    bool writesFile() const { return driver == PrinterDriver::pdf; }
    /// The name as code-page text.
    std::string text() const;
    /// Where its output goes, as code-page text.
    std::string port() const { return writesFile() ? "File" : "CUPS"; }

    bool operator==(const Printer&) const = default;
};

/// The print system's queues, then the PDF printer. The print system is not asked before one of these two is called.
std::vector<Printer> listPrinters();
/// The print system's default, or else the PDF printer.
Printer defaultPrinter();

/// Shows the sheet that a job would use and lets the user choose what else the printer offers. Nothing on Cancel.
std::optional<PrintSettings> runPrinterProperties(Window* owner, const Printer& printer, PrintSettings settings);

}  // namespace platform
