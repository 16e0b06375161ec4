/*
 * Runs three modal dialogs around a send and turns their controls into plain values. Each function
 * builds its dialog, fills in the starting state, runs it through RUNDIALOGBOX and reads the
 * controls back once that call reports acceptance. Control ids are local constants, so the same
 * number can serve two dialogs. No state is kept between calls.
 */
#include "filler/connect/routing/sending_dialogs.h"

#include "fcore/object/settings/help.h"
#include "filler/connect/routing/route.h"
#include "filler/document/host/messages.h"
#include "filler/shell/frame/dialogs.h"
#include "platform/gui/dialog.h"

namespace vireo {

using namespace platform::layout;
using platform::Control;
using platform::Dialog;

/// The section on sending a form along its route.
constexpr HelpId sendingHelp = 0x30F02;

// The flag changes the wording of the question and nothing else. A cancelled dialog gives nullopt,
// which differs from accepting with both boxes clear: that gives an AfterSending with two false
// members.
std::optional<AfterSending> GETAFTERROUTEOPTIONS(bool finishing) {
    constexpr int save = 101, close = 102;
    const char* question = finishing ? "After finishing the route, do you wish to save or close this form?"
                                     : "After sending, do you wish to save or close this form?";
    Dialog dialog("FORMSEND", "Form Send",
                  column({label(question), checkBox(save, "&Save"), checkBox(close, "&Close"), okCancel()}));
    if (!RUNDIALOGBOX(dialog, sendingHelp)) return std::nullopt;
    return AfterSending{dialog[save].isChecked(), dialog[close].isChecked()};
}

std::optional<int> PRIORSTOPDLGPROC(const std::vector<std::string>& senders) {
    constexpr int stop = 101;
    Dialog dialog("RETURNTOPRIORSTOP", "Return to Prior Stop",
                  column({fields({{"&Stop:", dropDownList(stop).width(32)}}),
                          buttons({button(platform::idOk, "Return").asDefault(), cancelButton()})}));
    dialog[stop].setItems(senders);
    // The last sender is preselected: with three senders that is index 2.
    dialog[stop].select(static_cast<int>(senders.size()) - 1);
    // An accepted dialog without a selection counts as cancelled, so a caller that gets a value
    // can use it as an index into `senders`.
    if (!RUNDIALOGBOX(dialog, sendingHelp) || dialog[stop].selection() == Control::noSelection) return std::nullopt;
    return dialog[stop].selection();
}

void ROUTEOPTIONSDLGPROC(RouteOptions& options) {
    constexpr int priority = 111, sendTemplate = 113, returnDocument = 115, returnReceipt = 127;
    constexpr HelpId optionsHelp = 0x30F34;
    Dialog dialog("ROUTEOPTIONS", "Options",
                  column({checkBox(returnReceipt, "&Return &receipt from each address"),
                          checkBox(returnDocument, "Return &document after last address"),
                          checkBox(sendTemplate, "&Send form template"),
                          fields({{"Delivery &priority:", dropDownList(priority)}}), okCancel()}));
    // The position in this list is the stored value: the index is cast to and from RoutePriority
    // below. The names must therefore stay in the order of that enumeration, from 0 for low to 2
    // for urgent.
    for (const Msg name : {Msg::lowPriority, Msg::normalPriority, Msg::urgentPriority}) {
        dialog[priority].addItem(LOADRCSTRING(name));
    }
    dialog[priority].select(static_cast<int>(options.priority));
    dialog[sendTemplate].setChecked(options.sendTemplate);
    dialog[returnDocument].setChecked(options.returnDocument);
    dialog[returnReceipt].setChecked(options.returnReceipt);
    // Nothing has been written to `options` yet, so cancelling leaves all of them as they were.
    if (!RUNDIALOGBOX(dialog, optionsHelp)) return;

    // Without a selection the former priority stays.
    if (const int chosen = dialog[priority].selection(); chosen != Control::noSelection) {
        options.priority = static_cast<RoutePriority>(chosen);
    }
    options.sendTemplate = dialog[sendTemplate].isChecked();
    options.returnDocument = dialog[returnDocument].isChecked();
    options.returnReceipt = dialog[returnReceipt].isChecked();
}

}  // namespace vireo
