#include "platform/print/print_job.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <span>
#include <utility>

#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/library.h"

namespace platform {
namespace {

using Pages = std::span<const std::shared_ptr<const Picture::Recording>>;

QPageLayout sheetOf(const PrintSettings& settings) {
    return {QPageSize(QPageSize::id(static_cast<int>(settings.paper))),
            settings.portrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF()};
}

void configure(QPrinter& device, const PrintSettings& settings, std::string_view title) {
    const QPageLayout sheet = sheetOf(settings);
    device.setDocName(toQt(title));
    device.setCreator("Vireo Forms");
    device.setFullPage(true);
    device.setPageSize(sheet.pageSize());
    device.setPageOrientation(sheet.orientation());
    device.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    switch (settings.sides) {
    case Sides::printerDefault: break;
    case Sides::one: device.setDuplex(QPrinter::DuplexNone); break;
    case Sides::twoLongEdge: device.setDuplex(QPrinter::DuplexLongSide); break;
    case Sides::twoShortEdge: device.setDuplex(QPrinter::DuplexShortSide); break;
    }
}

bool play(Pages pages, QPrinter& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dotsPerPixel = static_cast<double>(device.resolution()) / pixelsPerInch;
    painter.scale(dotsPerPixel, dotsPerPixel);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        PainterDevice player(painter, Technology::printer, pages[i]->size);
        for (const Canvas::Device::Stroke& stroke : pages[i]->strokes) player.draw(stroke);
    }
    return painter.end() && device.printerState() != QPrinter::Error;
}

/// Qt does not tell when CUPS turns a job down, but the library that it has loaded still knows.
bool cupsRefusedLastRequest() {
    constexpr int firstErrorStatus = 0x400;
    const std::optional<Library> cups = Library::load(Path("libcups.so.2"));
    auto* lastError = cups ? cups->function<int()>("cupsLastError") : nullptr;
    return lastError && lastError() >= firstErrorStatus;
}

}  // namespace

PrintJob::PrintJob(Printer printer, const PrintSettings& settings, std::string_view title, Path file)
    : printer(std::move(printer)), settings(settings), title(title), file(std::move(file)) {
    ensureApplication();
}

void PrintJob::addPage(const std::function<void(Canvas&)>& draw) {
    const Size sheet = fromQt(sheetOf(settings).fullRectPixels(pixelsPerInch).size());
    Canvas canvas(std::make_unique<RecordingDevice>(Technology::printer, sheet));
    draw(canvas);
    Picture::Recording& drawn = static_cast<RecordingDevice&>(canvas.device()).recording;
    pages.push_back(std::make_shared<const Picture::Recording>(std::move(drawn)));
}

void PrintJob::repeatPage(size_t index) {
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
    if (spool.path().empty()) return false;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QFile::decodeName(spool.path().c_str()));
    configure(device, settings, title);
    if (!play(pages, device)) return false;

    // A write that fails, as on a full disk, shows only in the missing end.
    const std::optional<std::string> document = readFile(spool.path());
    return document && QByteArrayView(*document).trimmed().endsWith("%%EOF") && writeFile(file, *document);
}

bool PrintJob::sendToQueue() const {
    const QPrinterInfo queue = QPrinterInfo::printerInfo(QString::fromStdString(printer.name));
    if (queue.isNull()) return false;
    QPrinter device(queue, QPrinter::HighResolution);
    if (device.outputFormat() != QPrinter::NativeFormat) return false;
    configure(device, settings, title);
    return play(Pages(pages).subspan(pagesSent), device) && !cupsRefusedLastRequest();
}

}  // namespace platform
