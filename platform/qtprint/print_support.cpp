// The module that carries Qt's print support: the print system's queues, and jobs for them and for PDF files.

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"
#include "platform/print/print_module.h"
#include "platform/system/library.h"

namespace platform {
namespace {

// Must give the same sheet as the function of this name in print_job.cpp, since the pages were
// recorded at that size.
QPageLayout sheetOf(const PrintSettings& settings) {
    return {QPageSize(QPageSize::id(static_cast<int>(settings.paper))),
            settings.portrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF()};
}

// Has to run before play() starts painting, because QPrinter takes its page setup from what is set
// before the painter begins.
void configure(QPrinter& device, const PrintSettings& settings, std::string_view title) {
    const QPageLayout sheet = sheetOf(settings);
    device.setDocName(toQt(title));
    device.setCreator("Vireo Forms");
    // Puts the origin at the corner of the sheet instead of the printable area, which is where the
    // recorded canvas has it.
    device.setFullPage(true);
    device.setPageSize(sheet.pageSize());
    device.setPageOrientation(sheet.orientation());
    device.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    switch (settings.sides) {
    // Duplex is left alone here, so the queue's own setting stands.
    case Sides::printerDefault: break;
    case Sides::one: device.setDuplex(QPrinter::DuplexNone); break;
    case Sides::twoLongEdge: device.setDuplex(QPrinter::DuplexLongSide); break;
    case Sides::twoShortEdge: device.setDuplex(QPrinter::DuplexShortSide); break;
    }
}

// Replays the recordings, one per sheet. The span should not be empty, as begin() already opens a
// sheet; PrintJob::send() returns early when it has no new pages.
bool play(PrintedPages pages, QPrinter& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The cast keeps the fraction: if pixelsPerInch were 96, a device of 1200 dots per inch would
    // need 12.5, not 12.
    const double dotsPerPixel = static_cast<double>(device.resolution()) / pixelsPerInch;
    painter.scale(dotsPerPixel, dotsPerPixel);
    for (size_t i = 0; i < pages.size(); ++i) {
        // The first page is open after begin(), so three pages take two calls.
        if (i > 0 && !device.newPage()) return false;
        PainterDevice player(painter, Technology::printer, pages[i]->size);
        for (const Canvas::Device::Stroke& stroke : pages[i]->strokes) player.draw(stroke);
    }
    // Ending the painter finishes the job, so the printer's state is read only afterwards.
    return painter.end() && device.printerState() != QPrinter::Error;
}

/// Qt does not tell when CUPS turns a job down, but the library that it has loaded still knows.
bool cupsRefusedLastRequest() {
    constexpr int firstErrorStatus = 0x400;
    // Loading a library that is already in the process gives the same instance, and with it the
    // status of the last request. CUPS keeps that status per thread, so this must run on the
    // thread that printed.
    const std::optional<Library> cups = Library::load(Path("libcups.so.2"));
    auto* lastError = cups ? cups->function<int()>("cupsLastError") : nullptr;
    // When the library or its function is not found, the job counts as accepted.
    return lastError && lastError() >= firstErrorStatus;
}

std::vector<std::string> queueNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string defaultQueue() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

bool printsBothSides(const std::string& queue) {
    // One-sided printing is itself a mode, so a queue that lists nothing else has a count of 1 and
    // gives false.
    return QPrinterInfo::printerInfo(QString::fromStdString(queue)).supportedDuplexModes().size() > 1;
}

bool printToFile(PrintedPages pages, const PrintSettings& settings, std::string_view title, const std::string& spool) {
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QFile::decodeName(spool.c_str()));
    configure(device, settings, title);
    return play(pages, device);
}

bool printToQueue(const std::string& queue, PrintedPages pages, const PrintSettings& settings, std::string_view title) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
    // The queue may have gone since it was listed.
    if (info.isNull()) return false;
    QPrinter device(info, QPrinter::HighResolution);
    // QPrinter falls back to PDF output when it cannot use the printer, and the pages would then
    // not reach the queue.
    if (device.outputFormat() != QPrinter::NativeFormat) return false;
    configure(device, settings, title);
    // The order matters: play() submits the job, and only then does the last status belong to it.
    return play(pages, device) && !cupsRefusedLastRequest();
}

constexpr PrintModule entries{
    .queueNames = queueNames,
    .defaultQueue = defaultQueue,
    .printsBothSides = printsBothSides,
    .printToFile = printToFile,
    .printToQueue = printToQueue,
};

}  // namespace
}  // namespace platform

// C linkage keeps the name unmangled, so that it can be found by the string in printModuleEntry;
// the two must stay equal. The table is static, so its address holds while the module is loaded.
extern "C" __attribute__((visibility("default"))) const platform::PrintModule* vireoPrintModule() {
    return &platform::entries;
}
