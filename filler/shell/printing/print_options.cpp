#include "filler/shell/printing/print_options.h"

#include <algorithm>
#include <limits>

#include "fcore/text/window/control_text.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/messages.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "filler/shell/printing/printers.h"
#include "platform/gui/dialog.h"

namespace vireo {

bool _HALTPRINTPAGE = false;

namespace {

using platform::Dialog;

namespace id {
constexpr int range = 100;
constexpr int copies = 101;
constexpr int options = 102;
constexpr int all = 103;
constexpr int from = 104;
constexpr int firstPage = 105;
constexpr int lastPage = 106;
constexpr int printer = 107;
constexpr int orientation = 108;
constexpr int portrait = 111;
constexpr int landscape = 112;
constexpr int color = 119;
constexpr int halt = 120;
constexpr int popupNotes = 121;
constexpr int actionButtons = 122;
constexpr int background = 123;
}  // namespace id

platform::Layout printLayout() {
    using namespace platform::layout;
    constexpr int digits = 5;
    const auto number = [](int control) { return edit(control).width(digits).limit(digits); };
    platform::Layout range =
        group("Page Range:",
              {grid(4, {radioButton(id::all, "&All"), space(), space(), space(), radioButton(id::from, "&From"),
                        number(id::firstPage), label("to"), number(id::lastPage)})},
              id::range);
    platform::Layout orientation =
        group("Orientation", {row({radioButton(id::portrait, "&Portrait"), radioButton(id::landscape, "&Landscape")})},
              id::orientation);
    platform::Layout options =
        group("Options",
              {checkBox(id::color, "&Use Color"), checkBox(id::halt, "&Halt Between Pages"),
               checkBox(id::popupNotes, "Print Popup &Notes"), checkBox(id::actionButtons, "Print Action &Buttons"),
               checkBox(id::background, "Print &Form Background")},
              id::options);
    return column({
        fields({{"Printer:", label(id::printer, "Printer Name")}, {"&Copies:", row({number(id::copies), space()})}}),
        row({column({range, orientation}), options}),
        okCancel(),
    });
}

/// 0 for anything but a number that the form can keep.
int16_t countIn(const Dialog& dialog, int control) {
    bool number = true;
    const int32_t count = getLongFromControl(dialog, control, number);
    return number && count > 0 && count <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(count) : 0;
}

void showChoices(Dialog& dialog, const Form& form) {
    const int total = form.GETTOTALPAGES();
    const int last = form.printLastPage == 0 ? total : std::min<int>(form.printLastPage, total);
    dialog[id::printer].setText(GETTARGETPRINTER().GETPRINTSTRING());
    setLongFromControl(dialog, id::copies, 1);
    setLongFromControl(dialog, id::firstPage, form.printFirstPage);
    setLongFromControl(dialog, id::lastPage, last);
    dialog[form.printFirstPage == 1 && last == total ? id::all : id::from].setChecked(true);
    dialog[form.GETPAGE(1)->portrait ? id::portrait : id::landscape].setChecked(true);
    dialog[id::color].setChecked(form.printOrientation);
    dialog[id::halt].setChecked(_HALTPRINTPAGE);

    const Form::SpecialPrintObjects special = form.ANYSPECIALPRINTOBJECTS();
    dialog[id::popupNotes].enable(special.popupNotes);
    dialog[id::actionButtons].enable(special.actionButtons);
    dialog[id::actionButtons].setChecked(special.actionButtons && !form.filledForm);
    dialog[id::background].enable(form.filledForm);
    dialog[id::background].setChecked(true);
}

void SETUPPRINTDLGPROC(Dialog& dialog, const Form& form) {
    showChoices(dialog, form);
    for (const int box : {id::firstPage, id::lastPage}) dialog.on(box, [&] { dialog[id::from].setChecked(true); });
    dialog.on(platform::idOk, [&] {
        if (countIn(dialog, id::copies) > 0) return dialog.end(Dialog::accepted);
        beep("Print at least one copy");
        dialog[id::copies].setFocus();
        dialog[id::copies].selectAll();
    });
}

void storeChoices(const Dialog& dialog, Form& form) {
    const bool all = dialog[id::all].isChecked();
    form.printFirstPage = all ? 1 : countIn(dialog, id::firstPage);
    form.printLastPage = all ? static_cast<int16_t>(form.GETTOTALPAGES()) : countIn(dialog, id::lastPage);
    form.printCopies = countIn(dialog, id::copies);
    form.printOrientation = dialog[id::color].isChecked();
    form.GETPAGE(1)->portrait = dialog[id::portrait].isChecked();
    _HALTPRINTPAGE = dialog[id::halt].isChecked();
}

}  // namespace

std::optional<PrintOptions> GETPRINTPARAMETERS(Form& form) {
    if (form.pages.empty()) return std::nullopt;
    Dialog dialog("PRINT", "Print", printLayout());
    SETUPPRINTDLGPROC(dialog, form);

    const FormWatch formIsOpen(form);
    if (!RUNDIALOGBOX(dialog, topic::printOptions) || !formIsOpen) return std::nullopt;
    storeChoices(dialog, form);
    const int total = form.GETTOTALPAGES();
    if (form.printFirstPage < 1 || form.printFirstPage > form.printLastPage || form.printLastPage > total) {
        ERRORMESSAGE(Msg::badPageRange, false, std::to_string(total), {}, "Print");
        return std::nullopt;
    }
    return PrintOptions{_HALTPRINTPAGE, dialog[id::actionButtons].isChecked(), dialog[id::background].isChecked()};
}

}  // namespace vireo
