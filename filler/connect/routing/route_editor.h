#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filler/connect/routing/route.h"

namespace vireo {

/// The entries between commas or line breaks. "*" and the name of one of the route's roles, in any case, is that role.
StopAddresses CONVERTCOMMASTRINGTOCOLLECT(std::string_view text, const ROUTE& route);
std::string CONVERTCOLLECTTOCOMMASTRING(const StopAddresses& addresses);

/// The rules by which a user changes a copy of a form's route. The stops up to the form's own have been passed and
/// never change; one of the others is the current one, whose addresses are being typed.
class RouteEditor {
public:
    /// A form without a route gets one that has only its originator.
    explicit RouteEditor(const Form& form);
    /// Goes on with a copy of the form's route that was edited before, mailed in that way.
    RouteEditor(const Form& form, Owned<ROUTE> copy, MAILTYPE type);

    ROUTE& route() const { return *edited; }
    Owned<ROUTE> takeRoute() { return std::move(edited); }
    MAILTYPE mailType() const { return type; }
    EditPermission permission() const { return allowed; }
    int passedStop() const { return passed; }
    /// Lies behind the last stop when there is none to edit and none may be added.
    int currentStop() const { return current; }

    bool mayChangeAddresses() const { return allowed == EditPermission::free || allowed == EditPermission::keepStops; }
    bool editableP(int index) const { return mayChangeAddresses() && index > passed && index < edited->stopCount(); }
    /// Empty when there is no such stop.
    std::string addressText(int index) const;

    /// An index behind the last stop adds one where that is allowed, and otherwise goes round.
    void SETCURSTOP(int index);
    /// Makes the text the current stop's addresses. False, after a beep, when the stop must keep some.
    bool ACCEPTEDITTEXT(std::string_view text);
    /// The same, and moves on to the stop at `next` or else the following one. A stop left empty is deleted.
    void HANDLECARRIAGERETURN(std::string_view text, std::optional<int> next, bool insertStop = false);
    /// Regroups the addresses of the later stops for another way of mailing.
    void SETUPFORMAILTYPE(MAILTYPE newType);
    void moveCurrentStop(int index);
    /// Drops the later stops that lead nowhere.
    void VERIFYROUTESTOPS();
    /// Whether the form has a stop to go to from the passed one, among the stops that VERIFYROUTESTOPS has left.
    bool leadsSomewhere() const;

private:
    void regroup(bool stopForEachAddress);

    Owned<ROUTE> edited;
    MAILTYPE type;
    int passed = 0;
    int current = 0;
    EditPermission allowed = EditPermission::free;
};

}  // namespace vireo
