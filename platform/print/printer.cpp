/*
 * Finds the printers a user can choose from and lets the user set the sides to print on. Queue
 * names come from the print module and go back to it unchanged; only text() converts them for
 * display. When the module is absent, the PDF printer is what remains, so there is always a
 * printer to offer.
 */
#include "platform/print/printer.h"

#include <QPageSize>

#include "platform/gui/dialog.h"
#include "platform/gui/qt/convert.h"
#include "platform/print/print_module.h"

namespace platform {
namespace {

constexpr int idSides = 101;

Printer pdfPrinter() {
    return {"PDF Document", PrinterDriver::pdf};
}

bool printsBothSides(const Printer& printer) {
    // The PDF printer is ruled out first, so its name is never looked up as a queue.
    return !printer.writesFile() && printModule() && printModule()->printsBothSides(printer.name);
}

}  // namespace

std::string Printer::text() const {
    return fromQt(QString::fromStdString(name));
}

std::vector<Printer> listPrinters() {
    ensureApplication();
    std::vector<Printer> printers;
    if (printModule()) {
        // Only the name is given, so the driver keeps its default, cups.
        for (const std::string& name : printModule()->queueNames()) printers.push_back({name});
    }
    printers.push_back(pdfPrinter());
    return printers;
}

Printer defaultPrinter() {
    ensureApplication();
    const std::string name = printModule() ? printModule()->defaultQueue() : std::string();
    // The name is empty without the module as well as without a default queue.
    return name.empty() ? pdfPrinter() : Printer{name};
}

std::optional<PrintSettings> runPrinterProperties(Window* owner, const Printer& printer, PrintSettings settings) {
    using namespace layout;
    const QString paper = QPageSize::name(QPageSize::id(static_cast<int>(settings.paper)));
    Dialog dialog("PRINTERPROPERTIES", printer.text(),
                  column({fields({{"Paper:", label(fromQt(paper))},
                                  {"Orientation:", label(settings.portrait ? "Portrait" : "Landscape")},
                                  {"&Sides:", dropDownList(idSides)}}),
                          label("The form decides the paper, the Print dialog the orientation."), okCancel()}));
    Control& sides = dialog[idSides];
    // The items stand in the order of Sides, because the casts below turn a value into an index
    // and back: index 2 is twoLongEdge.
    sides.setItems(
        {"Printer's default", "One side", "Both, turned on the long edge", "Both, turned on the short edge"});
    sides.select(static_cast<int>(settings.sides));
    sides.enable(printsBothSides(printer));

    // The settings are a copy, so Cancel leaves the caller's own untouched.
    if (dialog.run(owner) != Dialog::accepted) return std::nullopt;
    settings.sides = static_cast<Sides>(sides.selection());
    return settings;
}

}  // namespace platform
