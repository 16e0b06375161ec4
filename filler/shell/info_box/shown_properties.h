#pragma once

// The properties of whatever the info box shows: the text in edit, else the selected object, else the form.

#include "fcore/object/core/property.h"
#include "fcore/object/settings/help.h"

namespace vireo {

/// Whether a text or a field is in edit in the active form window: the info box then shows that.
bool editShownP();
/// The panel that suits it; `panel::none` outside a form window.
uint16_t shownPanel();
/// What it is called, as in "Rectangle".
std::string shownName();
/// Its topic in the program's help, if it has one.
std::optional<HelpId> shownHelpTopic();

/// The status is `notAvailable` when it has no such property.
Property IBGETPROPERTY(uint16_t id);
/// Empty when the property has no list of its own.
PropertyOptions IBGETPROPERTYOPTIONS(uint16_t id);
/// Changes all that is selected. A change marks the form modified and cannot be undone.
PropertyStatus IBSETPROPERTY(Property property);

/// How many characters the user may type for a property.
int longestTextOf(uint16_t id);

}  // namespace vireo
