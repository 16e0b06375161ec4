#include "filler/shell/printing/printing.h"

#include "fcore/object/settings/help.h"
#include "fcore/text/window/file_dialog.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/help/help_topics.h"
#include "filler/shell/printing/paper_drawing.h"
#include "filler/shell/printing/printers.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/print/print_job.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

using platform::Path;

enum class Outcome { done, aborted, failed };

/// Scripts and other programs can ask for a job while the dialogs of another are up.
bool jobUnderWay = false;

/// Keeps the user from all other windows while a job runs, and offers to cancel it.
class ProgressDialog {
public:
    ProgressDialog() : _HDLGPRINT("PRINTDLGBOX", LOADRCSTRING(Msg::printJobName), contents()) {
        _HDLGPRINT.on(platform::idCancel, [this] { _USERABORTPRINT = true; });
        _HDLGPRINT.help = [] { showItemHelp(topic::printing, _HELPFILENAME); };
        _HDLGPRINT.setOwner(_HMAINWND, true);
        _HDLGPRINT.show();
    }

    /// Handles the events that wait. False once the user has cancelled.
    bool ABORTPRINTPROC() {
        platform::processEvents();
        return !_USERABORTPRINT && !platform::isQuitting();
    }

private:
    static platform::Layout contents() {
        using namespace platform::layout;
        return column({label("Now Printing").width(36), buttons({button(platform::idCancel, "&Cancel")})});
    }

    platform::Dialog _HDLGPRINT;
    bool _USERABORTPRINT = false;
};

std::optional<Path> askForPdfFile(const Form& form) {
    const Path beside = form.filledForm ? form.fileName.folder() : Path();
    return queryFileName(_HMAINWND, beside.empty() ? platform::documentsFolder() : beside, FileDirection::write,
                         "PDF Files(*.PDF)|*.pdf|", "Print to File", dialogOption::checkFileType);
}

Outcome runJob(Form& form, const PrintOptions& options, const PRINTER& printer, const Path& file) {
    platform::PrintSettings settings = printer.READDEVICEPARAMETERS(form.GETPAGE(1));
    settings.color = form.printOrientation;
    platform::PrintJob job(printer.device, settings, LOADRCSTRING(Msg::printDocumentName), file);
    const int first = form.printFirstPage;
    const int pagesPerCopy = form.printLastPage - first + 1;
    const int sheets = pagesPerCopy * form.printCopies;

    const FormWatch formIsOpen(form);
    ProgressDialog progress;
    SETSTATUSSTRING(LOADRCSTRING(Msg::printingForm));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (options.haltBetweenPages && sheet > 0) {
            // The user waits for the last sheet to come out before feeding the next.
            if (!printer.device.writesFile() && !job.send()) return Outcome::failed;
            ERRORMESSAGE(Msg::nextPageReady);
        }
        if (!formIsOpen) return Outcome::aborted;
        if (sheet < pagesPerCopy) {
            printPage(job, form, first + sheet, options);
        } else {
            job.repeatPage(sheet % pagesPerCopy);
        }
        if (!progress.ABORTPRINTPROC()) return Outcome::aborted;
    }
    return job.send() ? Outcome::done : Outcome::failed;
}

void report(Outcome outcome) {
    switch (outcome) {
    case Outcome::done: SETSTATUSSTRING(LOADRCSTRING(Msg::donePrintingForm)); break;
    case Outcome::aborted: SETSTATUSSTRING(LOADRCSTRING(Msg::abortedPrintingForm)); break;
    case Outcome::failed:
        SETSTATUSSTRING(LOADRCSTRING(Msg::errorPrintingForm));
        ERRORMESSAGE(Msg::errorPrintingForm);
        break;
    }
}

}  // namespace

void printPage(platform::PrintJob& job, Form& form, int number, const PrintOptions& options) {
    const PaperDrawing onPaper(form, options);
    const Scoped current(_STATE, form.formState ? form.formState : _STATE);
    job.addPage([&](platform::Canvas& canvas) {
        SimpleWindow sheet;
        sheet.setupDCMode(SimpleWindow(nullptr, form.measurement), canvas);
        form.PRINT(sheet, number - 1);
    });
}

bool printForm(Form& form) {
    if (jobUnderWay) return false;
    const Scoped underWay(jobUnderWay, true);
    const FormWatch formIsOpen(form);
    const std::optional<PrintOptions> options = GETPRINTPARAMETERS(form);
    if (!options) return false;

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the target may change while a dialog is open
    const PRINTER printer = GETTARGETPRINTER();
    const std::optional<Path> file = printer.device.writesFile() ? askForPdfFile(form) : Path();
    if (!file || !formIsOpen) return false;

    const Outcome outcome = runJob(form, *options, printer, *file);
    report(outcome);
    return outcome != Outcome::done;
}

}  // namespace vireo
