/*
 * Drives the Print dialog and the file dialog behind it, and hands back the PDF that came out.
 * Answers are given before the menu command runs, so a test first announces its choices and then
 * picks File|Print.
 */
#pragma once

#include "fcore/object/core/scoped.h"
#include "filler/shell/printing/print_options.h"
#include "platform/system/files.h"
#include "tests/support/filler.h"
#include "tests/support/pdf.h"

namespace test {

namespace printDialog {
constexpr int copies = 101, all = 103, from = 104, firstPage = 105, lastPage = 106, printer = 107;
constexpr int landscape = 112, color = 119, halt = 120, actionButtons = 122, background = 123;
}  // namespace printDialog

class Printing : public FillerTest {
protected:
    static vireo::samples::Template threePages() {
        return vireo::samples::Template("Report").field("One").page().field("Two").page().field("Three");
    }

    /// The next Print dialog gets these choices, and OK.
    void announceOptions(const Ui::Script& choose) {
        // The choices are copied into the handler, because it runs only once a later command opens
        // the dialog, after this call has returned.
        app.onDialog("PRINT", [this, choose](platform::Dialog& dialog) {
            if (choose) choose(dialog);
            app.clickButton(dialog, "OK");
        });
    }

    void setRange(platform::Dialog& dialog, std::string_view first, std::string_view last) {
        app.fill(dialog[printDialog::firstPage], first);
        app.fill(dialog[printDialog::lastPage], last);
    }

    /// Prints the form to `file`.
    Pdf print(const Ui::Script& choose = {}) {
        // A file left by an earlier print in the same test would otherwise pass for the new one.
        platform::removeFile(file);
        announceOptions(choose);
        app.answerFileDialog(file.native());
        app.pick("File|Print");
        return Pdf(file);
    }

    const platform::Path file = app.path("Printed.pdf");

private:
    const vireo::Scoped<bool> halt{vireo::_HALTPRINTPAGE, false};
};

}  // namespace test
