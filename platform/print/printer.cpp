#include "platform/print/printer.h"

#include <QPageSize>
#include <QPrinterInfo>

#include "platform/gui/dialog.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr int idSides = 101;

Printer pdfPrinter() {
    return {"PDF Document", PrinterDriver::pdf};
}

bool printsBothSides(const Printer& printer) {
    if (printer.writesFile()) return false;
    return QPrinterInfo::printerInfo(QString::fromStdString(printer.name)).supportedDuplexModes().size() > 1;
}

}  // namespace

std::string Printer::text() const {
    return fromQt(QString::fromStdString(name));
}

std::vector<Printer> listPrinters() {
    ensureApplication();
    std::vector<Printer> printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers.push_back({name.toStdString()});
    printers.push_back(pdfPrinter());
    return printers;
}

Printer defaultPrinter() {
    ensureApplication();
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfPrinter() : Printer{name.toStdString()};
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
    sides.setItems(
        {"Printer's default", "One side", "Both, turned on the long edge", "Both, turned on the short edge"});
    sides.select(static_cast<int>(settings.sides));
    sides.enable(printsBothSides(printer));

    if (dialog.run(owner) != Dialog::accepted) return std::nullopt;
    settings.sides = static_cast<Sides>(sides.selection());
    return settings;
}

}  // namespace platform
