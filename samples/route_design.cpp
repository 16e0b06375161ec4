/*
 * Turns the description of a mail route into the ROUTE that a form carries. Route and Stop collect
 * their settings, and build() creates the objects from them, looking up the tracked fields in the
 * form by name.
 */
#include "samples/route_design.h"

#include <stdexcept>

#include "filler/connect/routing/route_editor.h"
#include "filler/connect/routing/tracking_schema.h"
#include "filler/document/fields/form_field.h"
#include "samples/workbench.h"

namespace vireo::samples {

Stop& Stop::with(std::function<void(ROUTESTOP&)> change) {
    changes.push_back(std::move(change));
    return *this;
}

Stop& Stop::onArrival(std::string body) {
    return with([=](ROUTESTOP& stop) { Workbench::addScript(stop, ROUTESTOP::arrivalScript, "", body); });
}

Stop& Stop::onDeparture(std::string body) {
    return with([=](ROUTESTOP& stop) { Workbench::addScript(stop, ROUTESTOP::departureScript, "", body); });
}

Stop& Stop::permission(EditPermission allowed) {
    return with([=](ROUTESTOP& stop) { stop.editPermission = allowed; });
}

void Stop::addTo(ROUTE& route) const {
    // Inserting at the current count appends, so stops keep the order in which they were
    // described.
    ROUTESTOP& stop = route.insertStop(route.stopCount());
    stop.name = name;
    stop.addresses = CONVERTCOMMASTRINGTOCOLLECT(addresses, route);
    // Runs last, so a change sees the stop with its name and addresses and can override both.
    for (const auto& change : changes) change(stop);
}

Route::Route(std::string subject) {
    // Without a subject, the one that RouteOptions starts with stays.
    if (!subject.empty()) options.subject = std::move(subject);
}

Route& Route::message(std::string text) {
    options.messageText = std::move(text);
    return *this;
}

Route& Route::sendsTemplate() {
    options.sendTemplate = true;
    return *this;
}

Route& Route::role(std::string name, std::string body) {
    roles.emplace_back(std::move(name), std::move(body));
    return *this;
}

Route& Route::stop(Stop design) {
    stops.push_back(std::move(design));
    return *this;
}

Route& Route::trackedIn(std::string dataSource, std::string table, std::vector<std::string> fields) {
    tracking = {std::move(dataSource), std::move(table), std::move(fields)};
    return *this;
}

Owned<ROUTE> Route::build(const Form& form) const {
    Owned<ROUTE> route = makeOwned<ROUTE>();
    // Assigns only the RouteOptions part of the route; its other members keep their initial state.
    static_cast<RouteOptions&>(*route) = options;
    // Roles go in before the stops, so the route already holds them when a stop's addresses, which
    // may name a role, are converted with it.
    for (const auto& [name, body] : roles) {
        ROLE& role = *route->roles.emplace_back(makeOwned<ROLE>(name));
        role.superior = route.get();
        Workbench::addScript(role, ROLE::addressScript, "UserName AS STRING, RoleName AS STRING", body);
    }
    for (const Stop& design : stops) design.addTo(*route);
    // Has to follow the stops, because addTracking marks those that the route holds by then.
    if (tracking) addTracking(*route, form);
    return route;
}

void Route::addTracking(ROUTE& route, const Form& form) const {
    route.trackingSchema = makeOwned<TRACKINGSCHEMA>();
    route.trackingSchema->dataSource = tracking->dataSource;
    route.trackingSchema->table.emplace("", "", tracking->table);
    for (const std::string& name : tracking->fields) {
        const FORMFIELD* field = form.GETFIELD(name);
        if (!field) throw std::runtime_error("The template has no field " + name);
        // The schema keeps ids instead of names, in the order given to trackedIn.
        route.trackingSchema->fieldIds.push_back(field->fieldId);
    }
    for (const auto& stop : route.stops) stop->tracking = true;
}

}  // namespace vireo::samples
