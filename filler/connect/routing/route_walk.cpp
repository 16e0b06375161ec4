#include "filler/connect/routing/route_walk.h"

#include <set>

#include "fcore/text/window/message_box.h"
#include "filler/connect/routing/route_commands.h"
#include "filler/connect/routing/sending_dialogs.h"
#include "filler/connect/routing/tracking_info.h"
#include "filler/connect/routing/tracking_schema.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "filler/shell/window/form_windows.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

/// Several when a script sends one form on while another is under way.
std::set<const Form*> formsUnderWay;

/// The move of a form from its stop to another. The form is saved before each mail, with its new stop and the event
/// for that mail, so a step that fails has to put back the file as well.
class Step {
public:
    Step(Form& form, const ROUTE& route, int nextIndex)
        : form(form),
          route(route),
          stop(*route.stops[form.routeStop]),
          stopIndex(form.routeStop),
          nextIndex(static_cast<int16_t>(nextIndex)),
          historyLength(form.trackingEvents.size()),
          includedTemplate(form.includeTemplate),
          file(form.fileName),
          fileContents(platform::readFile(file)),
          fileWasTheFormsOwn(fileContents && form.fileOnDisk && form.fileOnDisk->name == file &&
                             form.fileOnDisk->holds(*fileContents)) {}

    bool take() {
        form.routeStop = nextIndex;
        // A form that came with its template may have no other from which to be read again.
        form.includeTemplate = route.sendTemplate || form.tempTemplateFile;
        form.MODIFY();
        if (!serveNextStop()) {
            takeBack();
            return false;
        }
        if (const auto earlierSender = stop.senderStop >= 0 ? GETSENDERFROMSTOP(form, stop.senderStop) : std::nullopt) {
            SENDTHRUMAIL(form, *earlierSender, coverNoteOf(route));
        }
        return true;
    }

private:
    bool serveNextStop() {
        const StopAddresses& entries = route.stops[nextIndex]->addresses;
        if (entries.empty()) return true;
        const std::optional<std::string> sender = GETCURRENTUSERNAME();
        bool mailedAnyone = false;
        for (const StopAddress& entry : entries) {
            // Whoever has just failed to log in is not asked again.
            if (!sender) return reportDelivery(false, entry.text);
            const std::string address = GETADDRESS(entry, form);
            if (address.empty()) continue;
            recordEvent(*sender, address);
            if (!sendTo(address)) return false;
            mailedAnyone = true;
        }
        return mailedAnyone;
    }

    /// Each copy carries the event for its own address only.
    void recordEvent(const std::string& sender, const std::string& address) {
        form.trackingEvents.resize(historyLength);
        TRACKINGINFO& event = form.ADDTRACKINGEVENT(TRACKINGACTION::sent);
        event.from = sender;
        event.to = address;
        event.stopIndex = stopIndex;
        event.nextStopIndex = nextIndex;
        form.MODIFY();
    }

    bool sendTo(const std::string& address) {
        if (!reportDelivery(SENDTHRUMAIL(form, address, coverNoteOf(route, stop.returnReceipt)), address)) return false;
        if (stop.tracking && route.trackingSchema) route.trackingSchema->WRITETODB(form);
        if (!stop.copyAddress.value_or("").empty()) SENDTHRUMAIL(form, *stop.copyAddress, coverNoteOf(route));
        return true;
    }

    void takeBack() {
        form.routeStop = stopIndex;
        form.trackingEvents.resize(historyLength);
        form.includeTemplate = includedTemplate;
        form.MODIFY();
        const std::optional<std::string> written = platform::readFile(file);
        if (!written || written == fileContents) return;
        const bool restored = fileContents ? platform::writeFile(file, *fileContents) : form.writeCopy(file);
        if (!restored) ERRORMESSAGE(Msg::unsuccessfulWrite);
        // The file that is back is the one that the form last wrote, and a later save need not ask about it.
        if (restored && fileWasTheFormsOwn) form.noteFileOnDisk(*fileContents);
    }

    Form& form;
    const ROUTE& route;
    const ROUTESTOP& stop;
    const int16_t stopIndex;
    const int16_t nextIndex;
    const size_t historyLength;
    const bool includedTemplate;
    const platform::Path file;
    const std::optional<std::string> fileContents;
    const bool fileWasTheFormsOwn;
};

void finishSending(Form& form, AfterSending wishes) {
    if (wishes.save) form.NEWSAVEEXECUTIONFORMNF();
    ADJUSTWINDOWTITLES();
    // A script may have made another form the active one, so this is not left to the Close command.
    const FormHold untilTheCommandEnds(&form);
    if (wishes.close && form.formState) form.formState->close(false);
}

bool sendOn(Form& form) {
    const ROUTE* route = walkedRoute(form);
    const std::optional<AfterSending> wishes = route ? GETAFTERROUTEOPTIONS(!nextStopFollowsP(form)) : std::nullopt;
    if (!wishes) return false;

    const ROUTESTOP* stop = route->GETCURRENTROUTESTOP(form.routeStop);
    if (stop) stop->CALLSCRIPT(false, form);
    const int next = route->GETNEXTROUTESTOPINDEX(form.routeStop + 1);
    const bool finished = !stop || !route->GETCURRENTROUTESTOP(next);
    if (finished) {
        // Otherwise the command would end without a sign that it has done anything.
        ERRORMESSAGE(Msg::routeFinished, false);
    } else if (!Step(form, *route, next).take()) {
        return false;
    }
    finishSending(form, *wishes);
    return true;
}

}  // namespace

CoverNote coverNoteOf(const ROUTE& route, bool returnReceipt) {
    using platform::mail::Priority;
    CoverNote note{route.subject.value_or(""), route.messageText.value_or(""), returnReceipt};
    if (route.priority == RoutePriority::low) note.priority = Priority::low;
    if (route.priority == RoutePriority::urgent) note.priority = Priority::urgent;
    return note;
}

std::string GETADDRESS(const StopAddress& entry, Form& form) {
    std::string address = entry.isRole ? "" : entry.text;
    ROUTE* route = walkedRoute(form);
    if (const ROLE* role = entry.isRole && route ? route->FINDROLE(entry.text) : nullptr) {
        role->RUNSCRIPT(form);
        address = route->takeRoleAddress();
    }
    if (address.empty()) ERRORMESSAGE(Msg::routeAddressNotFound);
    return address;
}

bool reportDelivery(bool sent, std::string_view address) {
    ERRORMESSAGE(sent ? Msg::mailSubmitted : Msg::mailFailed, !sent, address);
    return sent;
}

bool nextStopFollowsP(const Form& form) {
    const ROUTE* route = walkedRoute(form);
    return route && route->GETCURRENTROUTESTOP(form.routeStop + 1);
}

bool underWayP(const Form& form) {
    return formsUnderWay.contains(&form);
}

void ROUTEFORM(Form& form) {
    routeOn(form);
}

bool routeOn(Form& form) {
    if (!formsUnderWay.insert(&form).second) {
        beep();
        return false;
    }
    const bool sent = sendOn(form);
    formsUnderWay.erase(&form);
    return sent;
}

void SENDTOPRIORSTOP(Form& form) {
    const ROUTE* route = walkedRoute(form);
    if (!route || form.routeStop <= 0) return;
    std::vector<std::string> senders;
    for (int index = 0; index < form.routeStop; ++index) senders.push_back(GETSENDERFROMSTOP(form, index).value_or(""));

    const std::optional<int> chosen = PRIORSTOPDLGPROC(senders);
    const std::optional<AfterSending> wishes = chosen ? GETAFTERROUTEOPTIONS() : std::nullopt;
    if (wishes && SENDTHRUMAIL(form, senders[*chosen], coverNoteOf(*route))) finishSending(form, *wishes);
}

}  // namespace vireo
