#pragma once

#include <optional>

namespace vireo {

class Form;

/// The last choice of "Halt Between Pages", which the next job starts with.
extern bool _HALTPRINTPAGE;

/// The choices for one job that its form does not keep.
struct PrintOptions {
    bool haltBetweenPages = false;
    bool actionButtons = false;
    bool background = true;
};

/// Runs the Print dialog and stores the range, the copies, the colour and the orientation on the form.
/// Nothing when the user cancels or, after a message, when the range is not one of the form's pages.
std::optional<PrintOptions> GETPRINTPARAMETERS(Form& form);

}  // namespace vireo
