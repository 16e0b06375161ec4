/*
 * Records each page of a document in memory and hands the pages to a printer in a later step.
 * Pages collect as shared, unchanging recordings until send() passes them to a print queue or, by
 * way of a temporary PDF, to the target file. Both routes go through the print module's table and
 * fail when there is none.
 */
#include "platform/print/print_job.h"

#include <QPageLayout>
#include <utility>

#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"
#include "platform/print/print_module.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/library.h"

namespace platform {
namespace {

// Paper values double as the Windows paper numbers that QPageSize::id() takes: Paper::a4 is 9 and
// gives A4.
QPageLayout sheetOf(const PrintSettings& settings) {
    return {QPageSize(QPageSize::id(static_cast<int>(settings.paper))),
            settings.portrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF()};
}

}  // namespace

const PrintModule* printModule() {
    // Looked up once; a null result also stays for the rest of the run.
    static const PrintModule* const module = Library::moduleTable<PrintModule>("vireoprinting", printModuleEntry);
    return module;
}

PrintJob::PrintJob(Printer printer, const PrintSettings& settings, std::string_view title, Path file)
    : printer(std::move(printer)), settings(settings), title(title), file(std::move(file)) {
    ensureApplication();
}

void PrintJob::addPage(const std::function<void(Canvas&)>& draw) {
    const Size sheet = fromQt(sheetOf(settings).fullRectPixels(pixelsPerInch).size());
    Canvas canvas(std::make_unique<RecordingDevice>(Technology::printer, sheet));
    draw(canvas);
    Picture::Recording& drawn = static_cast<RecordingDevice&>(canvas.device()).recording;
    // The recording is moved out while the canvas still owns its device. Sharing it lets
    // repeatPage() add a copy without drawing again.
    pages.push_back(std::make_shared<const Picture::Recording>(std::move(drawn)));
}

void PrintJob::repeatPage(size_t index) {
    // An index past the end throws std::out_of_range.
    pages.push_back(pages.at(index));
}

bool PrintJob::send() {
    if (pagesSent == pages.size()) return true;
    const bool sent = printer.writesFile() ? sendToFile() : sendToQueue();
    pagesSent = pages.size();
    return sent;
}

bool PrintJob::sendToFile() const {
    const TemporaryFile spool = TemporaryFile::unique("print", ".pdf");
    if (spool.path().empty() || !printModule() ||
        !printModule()->printToFile(pages, settings, title, spool.path().native()))
        return false;

    // A write that fails, as on a full disk, shows only in the missing end.
    const std::optional<std::string> document = readFile(spool.path());
    return document && QByteArrayView(*document).trimmed().endsWith("%%EOF") && writeFile(file, *document);
}

bool PrintJob::sendToQueue() const {
    // With three pages sent and two added since, pagesSent is 3 and the queue gets only indexes 3
    // and 4, while sendToFile() writes all five.
    return printModule() &&
           printModule()->printToQueue(printer.name, PrintedPages(pages).subspan(pagesSent), settings, title);
}

}  // namespace platform
