// The Edit Route command and its dialog.

#include "fcore/object/core/scoped.h"
#include "fcore/object/settings/help.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/mail/address_pane.h"
#include "filler/connect/mail/mail_session.h"
#include "filler/connect/routing/route_commands.h"
#include "filler/connect/routing/route_editor.h"
#include "filler/connect/routing/route_walk.h"
#include "filler/connect/routing/sending_dialogs.h"
#include "filler/connect/routing/stop_rows.h"
#include "filler/connect/routing/tracking_info.h"
#include "filler/document/form/form.h"
#include "filler/shell/frame/dialogs.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform::layout;
using platform::Dialog;

namespace id {
constexpr int originator = 100;
constexpr int stops = 101;
constexpr int subject = 110;
constexpr int messageText = 112;
constexpr int send = 116;
constexpr int togglePane = 117;
constexpr int acceptAddress = 125;
constexpr int options = 126;
constexpr int document = 128;
constexpr int mailType = 130;
constexpr int pane = 132;
}  // namespace id

platform::Layout routeLayout() {
    using namespace platform::mail;
    platform::Layout route =
        column({fields({{"Document:", label(id::document)},
                        {"Originator:", label(id::originator)},
                        {"Mail &type:", dropDownList(id::mailType)}}),
                group("Addresses", {drawnArea(id::stops, StopRows::preferredSize())}),
                fields({{"&Subject:", edit(id::subject).limit(maxSubjectLength)},
                        {"&Message Text:", multiLineEdit(id::messageText).lines(3).limit(maxTextLength)}})});
    platform::Layout pane = group("", {AddressPane::layout(), button(id::acceptAddress, "A&ccept Address")}, id::pane);
    return column({row({std::move(route), std::move(pane).hidden()}),
                   buttons({button(id::options, "&Options..."),
                            button(id::togglePane, std::string(LOADRCSTRING(Msg::showAddresses))), space(),
                            button(id::send, "&Send").asDefault(), cancelButton()})});
}

std::optional<std::string> unlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

class RouteDialog {
public:
    RouteDialog(const Form& form, RouteEditor& editor, bool loggedIn) : editor(editor) {
        dialog[id::document].setText(form.GETWINDOWTITLE());
        dialog[id::originator].setText(GETORIGINALAUTHOR(form).value_or(storedLoginName()));
        dialog[id::subject].setText(editor.route().subject.value_or(""));
        dialog[id::messageText].setText(editor.route().messageText.value_or(""));
        for (const Msg name : {Msg::sendAllAtOnce, Msg::routeOneAfterAnother, Msg::mixedRouting}) {
            dialog[id::mailType].addItem(LOADRCSTRING(name));
        }
        dialog[id::mailType].select(static_cast<int>(editor.mailType()));

        const bool fixed = editor.permission() == EditPermission::none;
        dialog[id::mailType].enable(editor.mayChangeAddresses());
        dialog[id::acceptAddress].show(editor.mayChangeAddresses());
        dialog[id::togglePane].enable(loggedIn && !fixed);
        dialog[id::send].enable(loggedIn || fixed);

        dialog.on(id::mailType, [this] { changeMailType(); });
        dialog.on(id::options, [this] { ROUTEOPTIONSDLGPROC(this->editor.route()); });
        dialog.on(id::togglePane, [this] { togglePane(); });
        dialog.on(id::send, [this] { send(); });
    }

    /// True for Send.
    bool FILLERROUTEDLGPROC() {
        stops.focusCurrentStop();
        return RUNDIALOGBOX(dialog, generalHelp);
    }

private:
    void changeMailType() {
        if (stops.acceptText()) editor.SETUPFORMAILTYPE(static_cast<MAILTYPE>(dialog[id::mailType].selection()));
        dialog[id::mailType].select(static_cast<int>(editor.mailType()));
        stops.showCurrentStop();
    }

    void togglePane() {
        const bool shown = !dialog[id::pane].isShown();
        if (!pane) SETUPADDRESSBOOKS();
        dialog[id::pane].show(shown);
        dialog[id::togglePane].setText(LOADRCSTRING(shown ? Msg::hideAddresses : Msg::showAddresses));
        dialog.fitToContents();
    }

    void SETUPADDRESSBOOKS() {
        pane.emplace(dialog, id::acceptAddress,
                     [this](const std::string& name) { stops.SMARTREPLACEEDITADDRESS(name); });
    }

    void send() {
        if (!stops.acceptText()) return;
        editor.VERIFYROUTESTOPS();
        editor.route().subject = unlessEmpty(dialog[id::subject].text());
        editor.route().messageText = unlessEmpty(dialog[id::messageText].text());
        dialog.end(Dialog::accepted);
    }

    RouteEditor& editor;
    Dialog dialog{"FILLERROUTE", "Edit Route", routeLayout()};
    StopRows stops{dialog[id::stops], editor};
    std::optional<AddressPane> pane;
};

/// One mail to all of the next stop's addresses, which leaves no trace in the form.
void sendToAllAtOnce(Form& form, const RouteEditor& editor) {
    const ROUTE& route = editor.route();
    StopAddresses recipients;
    if (const ROUTESTOP* next = route.GETCURRENTROUTESTOP(editor.passedStop() + 1)) {
        for (const StopAddress& entry : next->addresses) {
            if (std::string address = GETADDRESS(entry, form); !address.empty())
                recipients.push_back({std::move(address)});
        }
    }
    const std::string text = CONVERTCOLLECTTOCOMMASTRING(recipients);
    const Scoped withTemplate(form.includeTemplate, form.includeTemplate || route.sendTemplate);
    const bool sent = SENDTHRUMAIL(form, text, coverNoteOf(route, route.returnReceipt));
    if (!text.empty()) reportDelivery(sent, text);
}

}  // namespace

void HANDLEFILLERROUTE(Form& form) {
    if (underWayP(form)) return beep();
    RouteEditor editor(form);
    const bool keepsRoute = editor.mailType() != MAILTYPE::allAtOnce;
    // The books are the user's own files, so the connection need not stay open while the dialog does.
    const bool loggedIn = OPENVIMSESSION() != nullptr;
    if ((!keepsRoute && !loggedIn) || !RouteDialog(form, editor, loggedIn).FILLERROUTEDLGPROC()) return;
    if (editor.mailType() == MAILTYPE::allAtOnce) return sendToAllAtOnce(form, editor);

    form.routeStop = static_cast<int16_t>(editor.passedStop());
    Owned<Object> previous = std::exchange(form.formRoute, editor.takeRoute());
    form.MODIFY();
    ROUTEFORM(form);
    if (!keepsRoute) form.formRoute = std::move(previous);
}

}  // namespace vireo
