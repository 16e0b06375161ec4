#pragma once

// Describes the route of a template:
//
//     Route("Order").role("Buyer", "CurrentForm.RoleAddress = ...").stop(Stop("Originator")).stop(Stop("Buy",
//     "*Buyer"))

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "filler/connect/routing/route.h"

namespace vireo::samples {

class Stop {
public:
    /// `addresses` are written as in the Edit Route dialog: between commas, with '*' before the name of a role.
    explicit Stop(std::string name, std::string addresses = {})
        : name(std::move(name)), addresses(std::move(addresses)) {}

    // The statements that run when the form is opened at the stop, and before it is sent on.
    Stop& onArrival(std::string body);
    Stop& onDeparture(std::string body);
    /// Without this, the user at the stop may change the rest of the route freely.
    Stop& permission(EditPermission allowed);
    /// Changes the finished stop in any other way.
    Stop& with(std::function<void(ROUTESTOP&)> change);

    void addTo(ROUTE& route) const;

private:
    std::string name;
    std::string addresses;
    std::vector<std::function<void(ROUTESTOP&)>> changes;
};

class Route {
public:
    explicit Route(std::string subject = {});

    Route& message(std::string text);
    Route& sendsTemplate();
    /// The statements see the parameters `UserName` and `RoleName`, and set the form's `RoleAddress`.
    Route& role(std::string name, std::string body);
    /// The first stop is the originator's.
    Route& stop(Stop design);
    /// Every mail gets a row in the table, with all tracking columns and one for each of the fields.
    Route& trackedIn(std::string dataSource, std::string table, std::vector<std::string> fields = {});

    /// Throws std::runtime_error when the form lacks a tracked field.
    Owned<ROUTE> build(const Form& form) const;

private:
    struct Tracking {
        std::string dataSource;
        std::string table;
        std::vector<std::string> fields;
    };

    void addTracking(ROUTE& route, const Form& form) const;

    RouteOptions options;
    std::vector<std::pair<std::string, std::string>> roles;
    std::vector<Stop> stops;
    std::optional<Tracking> tracking;
};

}  // namespace vireo::samples
