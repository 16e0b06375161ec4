#pragma once

// What the panels of the info box look like. Each control has the id of the property that it shows.

#include <cstdint>

#include "fcore/object/core/property.h"
#include "platform/gui/layout.h"

namespace vireo {

constexpr int infoBoxHelpButton = 9;

platform::Layout layoutOfPanel(uint16_t panelId);

/// The items of a list that is the same for every object; none for the other lists.
std::vector<PropertyOptions::Option> fixedOptionsOf(uint16_t propertyId);

bool colorPropertyP(uint16_t id);
/// Whether what the user types for the property is a whole number.
bool numberPropertyP(uint16_t id);

}  // namespace vireo
