/*
 * Takes a form file through preview, opening, typing, page turning, printing and saving. One
 * Viewer per thread serves all inputs, because the filler it holds is kept running between them.
 * Each input is therefore written to the scratch folder under a fixed name, and view clears
 * windows, messages and font names afterwards, so that one input does not affect the next.
 */
#include "fuzz/form_viewer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fcore/object/core/scoped.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/form_fonts.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/form_header.h"
#include "filler/document/host/form_view.h"
#include "filler/shell/printing/paper_drawing.h"
#include "filler/shell/window/form_windows.h"
#include "filler/shell/window/pages.h"
#include "platform/gui/canvas.h"
#include "tests/support/filler.h"
#include "tests/support/message_log.h"

namespace fuzz {
namespace {

using namespace vireo;
using platform::Path;

constexpr int mostPagesShown = 3;
constexpr platform::Size sheetSize{816, 1056};

class Home : public test::ScratchFolder {
public:
    Home() {
        test::moveInto(*this);
        std::filesystem::current_path(path());
    }
};

class Viewer {
public:
    Viewer() {
        app.tolerateDialogs();
        // Added to the path rather than put in its place, so that a filled form can find the
        // templates among the inputs.
        _FORMSEARCHPATH += ";" + Path(test::sourcePath("fuzz/inputs/form_template")).stored();
    }

    void view(std::string_view bytes, bool isTemplate) {
        const Path file(home.write(isTemplate ? "Mailed.VTM" : "Mailed.VFM", bytes));
        // A file without a preview is not opened, but the clearing up below runs in either case.
        if (preview(file, isTemplate) && ACTIVATEINITIALFORM(file)) use();
        destroyFormWindows();
        app.settle();
        app.deleteClosedWindows();
        app.takeMessages();
        messages.take();
        DESTROYFONTNAMES();
    }

private:
    bool preview(const Path& file, bool isTemplate) {
        const Scoped quiet(readingForPreview, true);
        READHEADERFORDESCRIPTION(file);
        const Owned<Form> form = isTemplate ? makeFilledForm(file) : readFilledForm(file);
        return form && drawFormPreview(*form, canvas, platform::Rect::at({}, {170, 220}));
    }

    void use() {
        app.settle();
        app.type("1\t\x1b\t ");
        app.press("Esc");
        // The form and its page count are asked for anew at each page, and the form once more
        // before saving, because the steps between may have closed it. A form of ten pages is
        // shown up to page 3.
        for (int page = 1; app.hasForm() && page <= std::min(app.form().GETTOTALPAGES(), mostPagesShown); ++page) {
            HANDLEGOTOPAGE(page);
            app.settle();
            print(app.form(), page);
        }
        if (app.hasForm()) saveAndRead(app.form());
    }

    void print(Form& form, int page) {
        const PaperDrawing onPaper(form, {.actionButtons = true});
        SimpleWindow sheet;
        sheet.setupDCMode(SimpleWindow(nullptr, form.measurement), canvas);
        // PRINT counts pages from 0, the loop in `use` from 1.
        form.PRINT(sheet, page - 1);
    }

    void saveAndRead(Form& form) {
        const std::optional<std::string> image = form.fileImage();
        // A form that gives no image is no failure; only an image that cannot be read back aborts,
        // which libFuzzer reports as a crash.
        if (!image || readFilledForm(Path(home.write("Saved.VFM", *image)))) return;
        std::fputs("The form was saved, but cannot be read again.\n", stderr);
        std::abort();
    }

    // Members are made in this order and destroyed in reverse, so the scratch folder is the
    // current one before the filler starts and outlives it.
    Home home;
    test::Filler app;
    test::MessageLog messages;
    platform::ImageCanvas canvas{sheetSize};
};

}  // namespace

void viewForm(std::string_view bytes, bool isTemplate) {
    // As a thread's own it goes first at the exit, while Qt and the program's globals are still there.
    thread_local Viewer viewer;
    viewer.view(bytes, isTemplate);
}

}  // namespace fuzz
