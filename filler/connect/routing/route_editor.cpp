/*
 * Turns typed text into stop addresses and back, and applies a user's edits to a private copy of a
 * form's route. The constructor settles which stops are passed and what may change, and later
 * edits work behind the passed stops. Typed text goes through ACCEPTEDITTEXT. Handling a carriage
 * return or a new mail type can add or remove stops, so both finish through SETCURSTOP, which
 * brings the current index back into range.
 */
#include "filler/connect/routing/route_editor.h"

#include <algorithm>

#include "filler/connect/mail/mail.h"
#include "filler/document/form/form.h"
#include "platform/gui/application.h"
#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

using platform::equalsIgnoringCase;
using platform::trimmed;

constexpr char roleMark = '*';

// A matching role is returned under its stored spelling, so "*BOSS" yields the role "Boss". A
// marked text that matches no role stays an ordinary address, star included.
StopAddress entryFor(std::string_view text, const ROUTE& route) {
    if (text.starts_with(roleMark)) {
        for (const auto& role : route.roles) {
            if (equalsIgnoringCase(role->name, trimmed(text.substr(1)))) return {role->name, true};
        }
    }
    return {std::string(text)};
}

// The first of equal entries survives with its spelling and place. A role and an address with the
// same text are different: the addresses "Ann" and "ann" and the role "Ann" leave "Ann" and the
// role.
void CHECKFORDUPS(StopAddresses& addresses) {
    StopAddresses kept;
    for (const StopAddress& entry : addresses) {
        const auto same = [&](const StopAddress& earlier) {
            return earlier.isRole == entry.isRole && equalsIgnoringCase(earlier.text, entry.text);
        };
        if (std::none_of(kept.begin(), kept.end(), same)) kept.push_back(entry);
    }
    addresses = std::move(kept);
}

}  // namespace

StopAddresses CONVERTCOMMASTRINGTOCOLLECT(std::string_view text, const ROUTE& route) {
    std::string line(text);
    // With line breaks turned into commas, a single split handles both separators.
    std::replace(line.begin(), line.end(), '\n', ',');
    StopAddresses addresses;
    for (const std::string_view piece : PARSEMULTINAME(line)) addresses.push_back(entryFor(trimmed(piece), route));
    return addresses;
}

std::string CONVERTCOLLECTTOCOMMASTRING(const StopAddresses& addresses) {
    std::string text;
    for (const StopAddress& entry : addresses) {
        if (&entry != addresses.data()) text += ',';
        if (entry.isRole) text += roleMark;
        text += entry.text;
    }
    return text;
}

RouteEditor::RouteEditor(const Form& form)
    : RouteEditor(form, Object::copy(walkedRoute(form)), GETDEFAULTMAILTYPE(form)) {}

RouteEditor::RouteEditor(const Form& form, Owned<ROUTE> copy, MAILTYPE type) : edited(std::move(copy)), type(type) {
    if (!edited) edited = makeOwned<ROUTE>();
    // At least one stop must exist from here on: with none, the clamp below would get an upper
    // bound of -1, under its lower bound of 0.
    if (edited->stops.empty()) edited->insertStop(0);
    passed = std::clamp<int>(form.routeStop, 0, edited->stopCount() - 1);
    // The permission is read from the form's own route, not from the copy. Mailing all at once
    // ignores it and leaves the default, free.
    if (const ROUTESTOP* stop = GETCURRENTROUTESTOP(form); stop && type != MAILTYPE::allAtOnce) {
        // Files may hold values from 4 to 7, and the minimum turns these into none.
        allowed = std::min(stop->editPermission, EditPermission::none);
    }
    SETCURSTOP(passed + 1);
}

std::string RouteEditor::addressText(int index) const {
    const ROUTESTOP* stop = edited->GETCURRENTROUTESTOP(index);
    return stop ? CONVERTCOLLECTTOCOMMASTRING(stop->addresses) : "";
}

void RouteEditor::SETCURSTOP(int index) {
    current = std::max(index, passed + 1);
    if (current < edited->stopCount()) return;
    if (allowed == EditPermission::free) {
        current = edited->stopCount();
        edited->insertStop(current);
    } else {
        // Going round may still end behind the last stop, when the passed stop is the last one.
        // Code that indexes stops by the current index has to check editableP first.
        current = passed + 1;
    }
}

bool RouteEditor::ACCEPTEDITTEXT(std::string_view text) {
    // Text for a stop that can't be edited is ignored but counts as accepted, so the user can
    // still move on.
    if (!editableP(current)) return true;
    StopAddresses addresses = CONVERTCOMMASTRINGTOCOLLECT(text, *edited);
    if (addresses.empty() && allowed == EditPermission::keepStops && !addressText(current).empty()) {
        platform::systemBeep("This stop must keep an address");
        return false;
    }
    edited->stops[current]->addresses = std::move(addresses);
    return true;
}

void RouteEditor::HANDLECARRIAGERETURN(std::string_view text, std::optional<int> next, bool insertStop) {
    if (!ACCEPTEDITTEXT(text)) return;
    const bool mayChangeStops = allowed == EditPermission::free;
    if (mayChangeStops && edited->stops[current]->addresses.empty()) {
        edited->stops.erase(edited->stops.begin() + current);
        // The limit keeps SETCURSTOP from adding a new stop just because the last one was deleted,
        // unless only passed stops are left.
        if (!next) return SETCURSTOP(std::min(current, edited->stopCount() - 1));
        // Deleting shifts the later stops down by one: with stop 2 deleted, a wish for stop 4
        // becomes 3, while a wish for stop 1 stays.
        return SETCURSTOP(*next > current ? *next - 1 : *next);
    }
    if (editableP(current)) CHECKFORDUPS(edited->stops[current]->addresses);
    if (mayChangeStops && insertStop) edited->insertStop(current + 1);
    SETCURSTOP(next.value_or(current + 1));
}

void RouteEditor::SETUPFORMAILTYPE(MAILTYPE newType) {
    if (newType == type || !mayChangeAddresses()) return;
    VERIFYROUTESTOPS();
    for (int index = passed + 1; index < edited->stopCount(); ++index) CHECKFORDUPS(edited->stops[index]->addresses);
    // Stops with one address each are already a valid mixed route, so that one change keeps them
    // as they are.
    if (type != MAILTYPE::oneAfterAnother || newType != MAILTYPE::mixed) regroup(newType == MAILTYPE::oneAfterAnother);
    type = newType;
    SETCURSTOP(passed + 1);
}

// From the later stops "A,B" and "C" this makes either the three stops A, B and C or the single
// stop "A,B,C". The addresses are copied out before the resize destroys their stops.
void RouteEditor::regroup(bool stopForEachAddress) {
    StopAddresses all;
    for (int index = passed + 1; index < edited->stopCount(); ++index) {
        all.insert(all.end(), edited->stops[index]->addresses.begin(), edited->stops[index]->addresses.end());
    }
    edited->stops.resize(passed + 1);
    if (!stopForEachAddress) {
        edited->insertStop(passed + 1).addresses = std::move(all);
        return;
    }
    for (const StopAddress& entry : all) edited->insertStop(edited->stopCount()).addresses = {entry};
}

// The index counts positions after the removal: moving stop 1 to 3 in O, A, B, C gives O, B, C, A.
void RouteEditor::moveCurrentStop(int index) {
    Owned<ROUTESTOP> stop = std::move(edited->stops[current]);
    edited->stops.erase(edited->stops.begin() + current);
    edited->stops.insert(edited->stops.begin() + index, std::move(stop));
    current = index;
}

bool RouteEditor::leadsSomewhere() const {
    const int next = type == MAILTYPE::allAtOnce ? passed + 1 : edited->GETNEXTROUTESTOPINDEX(passed + 1);
    return edited->GETCURRENTROUTESTOP(next) != nullptr;
}

void RouteEditor::VERIFYROUTESTOPS() {
    // Running backwards keeps an erased stop from shifting one that is still to be visited. The
    // current index isn't adjusted here, so it may need SETCURSTOP afterwards.
    for (int index = edited->stopCount() - 1; index > passed; --index) {
        StopAddresses& addresses = edited->stops[index]->addresses;
        std::erase_if(addresses, [](const StopAddress& entry) { return entry.text.empty(); });
        if (addresses.empty()) edited->stops.erase(edited->stops.begin() + index);
    }
}

}  // namespace vireo
