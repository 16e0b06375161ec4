#pragma once

// The small dialogs around a send. Those with an answer give nothing when the user cancels.

#include <optional>
#include <string>
#include <vector>

namespace vireo {

struct RouteOptions;

struct AfterSending {
    bool save = false;
    bool close = false;
};

/// `finishing`: the form is at the last stop of its route, from which it goes nowhere.
std::optional<AfterSending> GETAFTERROUTEOPTIONS(bool finishing = false);

/// The index of one of the stops, which are listed by their senders.
std::optional<int> PRIORSTOPDLGPROC(const std::vector<std::string>& senders);

void ROUTEOPTIONSDLGPROC(RouteOptions& options);

}  // namespace vireo
