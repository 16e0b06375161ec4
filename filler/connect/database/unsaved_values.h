#pragma once

// Values that the user has typed since the form read its records, and the question before a step through records
// replaces them.

#include <vector>

namespace vireo {

class Form;
class FORMFIELD;

/// Before a step shows other records in the form's linked fields. Where the user has typed or changed values of tables
/// that the form writes back since their records were read, asks whether to save the form first, to let the values go,
/// or to go on editing them, which Enter answers. True when the step may go on: there was nothing to lose, the form has
/// been saved, or the user lets the values go. The `conditions` of a query by form are passed over: what the query
/// finds answers them.
bool mayReplaceTypedValues(Form& form, const std::vector<const FORMFIELD*>& conditions = {});

}  // namespace vireo
