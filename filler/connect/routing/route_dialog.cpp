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
#include "filler/document/host/attachment.h"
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

/// That of the command, whose section tells of the dialog.
constexpr HelpId editRouteHelp = 1950;

platform::Layout routeLayout() {
    using namespace platform::mail;
    platform::Layout route =
        column({fields({{"Document:", label(id::document)},
                        {"Originator:", label(id::originator)},
                        {"Mail &type:", dropDownList(id::mailType)}}),
                group("Addresses", {drawnArea(id::stops, StopRows::preferredSize())}),
                fields({{"S&ubject:", edit(id::subject).limit(maxSubjectLength)},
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
        dialog[id::document].setText(form.shownTitle());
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
        return RUNDIALOGBOX(dialog, editRouteHelp);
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
        // Sent on to nobody, the form would only be saved or closed, as if it had gone.
        if (!editor.leadsSomewhere()) {
            ERRORMESSAGE(Msg::mailNeedsRecipient, true, {}, {}, LOADRCSTRING(Msg::mailError));
            editor.SETCURSTOP(editor.passedStop() + 1);
            stops.showCurrentStop();
            stops.focusCurrentStop();
            return;
        }
        editor.route().subject = unlessEmpty(dialog[id::subject].text());
        editor.route().messageText = unlessEmpty(dialog[id::messageText].text());
        dialog.end(Dialog::accepted);
    }

    RouteEditor& editor;
    Dialog dialog{"FILLERROUTE", "Edit Route", routeLayout()};
    StopRows stops{dialog[id::stops], editor};
    std::optional<AddressPane> pane;
};

/// One mail to all of the next stop's addresses, which leaves no trace in the form. True when it was sent.
bool sendToAllAtOnce(Form& form, const RouteEditor& editor) {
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
    return sent;
}

/// What the user typed for a mail that did not go, so that it need not be typed again. It belongs to the stop
/// where the form stood.
struct UnsentRoute : Attachment {
    UnsentRoute(Owned<ROUTE> route, MAILTYPE type, int16_t passedStop)
        : route(std::move(route)), type(type), passedStop(passedStop) {}

    Owned<ROUTE> route;
    MAILTYPE type;
    int16_t passedStop;
};

void keepUnsent(Form& form, Owned<ROUTE> route, MAILTYPE type) {
    form.unsentRoute = std::make_unique<UnsentRoute>(std::move(route), type, form.routeStop);
}

/// Takes up the route that was not sent, unless the form has moved on since.
RouteEditor editorFor(Form& form) {
    const std::unique_ptr<Attachment> kept = std::move(form.unsentRoute);
    auto* unsent = static_cast<UnsentRoute*>(kept.get());
    if (!unsent || unsent->passedStop != form.routeStop) return RouteEditor(form);
    return RouteEditor(form, std::move(unsent->route), unsent->type);
}

}  // namespace

void HANDLEFILLERROUTE(Form& form) {
    if (underWayP(form)) return beep();
    const bool keepsRoute = GETDEFAULTMAILTYPE(form) != MAILTYPE::allAtOnce;
    // The books are the user's own files, so the connection need not stay open while the dialog does.
    const bool loggedIn = OPENVIMSESSION() != nullptr;
    if (!keepsRoute && !loggedIn) return;
    // Cancel drops what was kept from a mail that did not go, as it drops what was typed now.
    RouteEditor editor = editorFor(form);
    if (!RouteDialog(form, editor, loggedIn).FILLERROUTEDLGPROC()) return;
    if (editor.mailType() == MAILTYPE::allAtOnce) {
        Owned<ROUTE> typed = Object::copy(&editor.route());
        if (!sendToAllAtOnce(form, editor)) keepUnsent(form, std::move(typed), MAILTYPE::allAtOnce);
        return;
    }

    // A route that was not the form's own stays with it after a failure only as what the user typed.
    Owned<ROUTE> typed = keepsRoute ? nullptr : Object::copy(&editor.route());
    const MAILTYPE type = editor.mailType();
    form.routeStop = static_cast<int16_t>(editor.passedStop());
    Owned<Object> previous = std::exchange(form.formRoute, editor.takeRoute());
    form.MODIFY();
    const bool sent = routeOn(form);
    if (keepsRoute) return;
    form.formRoute = std::move(previous);
    if (!sent) keepUnsent(form, std::move(typed), type);
}

}  // namespace vireo
