#pragma once

// The lines of a form table whose rows share their keys, as the lines of an order do, on their way to the database.

#include <optional>

#include "filler/connect/database/write_plan.h"

namespace vireo {

/// Adds the records that the form has entered, and changes or deletes the lines that it has read and the user has
/// changed or emptied. Lines that the form has not read, and those that it shows as it read them, stay as they are.
/// Where someone else has changed or deleted a line that the save would write, the user is asked first.
std::optional<Plan> planLines(DBTABLE& table);

}  // namespace vireo
