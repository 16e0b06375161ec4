#include "filler/shell/printing/printers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "fcore/object/strings/text.h"
#include "filler/document/form/page.h"
#include "filler/document/host/form_view.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using platform::Control;
using platform::Paper;

namespace id {
constexpr int printers = 107;
constexpr int setup = 124;
}  // namespace id

std::optional<PRINTER> _TARGETPRINTER;

Paper paperOf(PageSize size) {
    switch (size) {
    case PageSize::legal: return Paper::legal;
    case PageSize::ledger: return Paper::ledger;
    case PageSize::tabloid: return Paper::tabloid;
    case PageSize::statement: return Paper::statement;
    case PageSize::executive: return Paper::executive;
    case PageSize::folio: return Paper::folio;
    case PageSize::a3: return Paper::a3;
    case PageSize::a4: return Paper::a4;
    case PageSize::a5: return Paper::a5;
    case PageSize::b4: return Paper::b4;
    case PageSize::b5: return Paper::b5;
    case PageSize::envelope9: return Paper::envelope9;
    case PageSize::envelope10: return Paper::envelope10;
    case PageSize::envelope11: return Paper::envelope11;
    case PageSize::envelope12: return Paper::envelope12;
    case PageSize::envelope14: return Paper::envelope14;
    default: return Paper::letter;
    }
}

std::vector<PRINTER> FINDALLPRINTERS() {
    const PRINTER& target = GETTARGETPRINTER();
    std::vector<PRINTER> printers;
    for (const platform::Printer& device : platform::listPrinters()) {
        printers.push_back(device == target.device ? target : PRINTER{device});
    }
    return printers;
}

int FINDPRINTERINCOLLECT(const PRINTER& wanted, const std::vector<PRINTER>& printers) {
    const auto found = std::find_if(printers.begin(), printers.end(),
                                    [&](const PRINTER& printer) { return printer.device == wanted.device; });
    return found == printers.end() ? Control::noSelection : static_cast<int>(found - printers.begin());
}

void SHOWPRINTERSETUP(platform::Window& owner, PRINTER& printer) {
    const FormView* view = activeFormView();
    const platform::PrintSettings settings = printer.READDEVICEPARAMETERS(view ? view->currentPage : nullptr);
    if (const auto chosen = runPrinterProperties(&owner, printer.device, settings)) printer.sides = chosen->sides;
}

platform::Layout setupLayout() {
    using namespace platform::layout;
    return column({label("&Printers:"), listBox(id::printers).width(44).lines(7),
                   row({button(id::setup, "&Setup..."), space(), okButton(), cancelButton()})});
}

void PRINTERSETUPDLGPROC(platform::Dialog& dialog, std::vector<PRINTER>& printers) {
    Control& list = dialog[id::printers];
    for (const PRINTER& printer : printers) list.addItem(printer.GETPRINTSTRING());
    list.select(FINDPRINTERINCOLLECT(GETTARGETPRINTER(), printers));

    const auto followSelection = [&dialog, &list] {
        for (const int button : {platform::idOk, id::setup}) {
            dialog[button].enable(list.selection() != Control::noSelection);
        }
    };
    followSelection();
    dialog.on(id::printers, followSelection);
    dialog.on(id::printers, platform::Notification::doubleClicked, [&] { dialog.postCommand(platform::idOk); });
    dialog.on(id::setup, [&] { SHOWPRINTERSETUP(dialog, printers.at(list.selection())); });
}

}  // namespace

std::string PRINTER::GETPRINTSTRING() const {
    return device.name.empty() ? "Unknown Printer" : fillIn("%s  on  %s", device.text(), device.port());
}

platform::PrintSettings PRINTER::READDEVICEPARAMETERS(const PageGeometry* page) const {
    if (!page) return {.sides = sides};
    return {.paper = paperOf(page->pageSize), .portrait = page->portrait, .sides = sides};
}

const PRINTER& GETTARGETPRINTER() {
    if (!_TARGETPRINTER) _TARGETPRINTER = PRINTER{platform::defaultPrinter()};
    return *_TARGETPRINTER;
}

void PRINTERSETUP() {
    std::vector<PRINTER> printers = FINDALLPRINTERS();
    platform::Dialog dialog("PRINTSETUP", "Printer Setup", setupLayout());
    PRINTERSETUPDLGPROC(dialog, printers);
    if (!RUNDIALOGBOX(dialog, topic::printOptions)) return;
    const int chosen = dialog[id::printers].selection();
    if (chosen != Control::noSelection) _TARGETPRINTER = printers.at(chosen);
}

void DESTROYPRINTERS() {
    _TARGETPRINTER.reset();
}

}  // namespace vireo
