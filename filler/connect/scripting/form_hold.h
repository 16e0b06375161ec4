#pragma once

#include <optional>

#include "filler/shell/window/form_state.h"

namespace vireo {

/// Keeps a form open while a script uses it. A request to close its window takes effect when the last hold has ended.
class FormHold {
public:
    /// Does nothing for null or a form without a window.
    explicit FormHold(const Form* form);

private:
    std::optional<FormState::Busy> busy;
};

/// Makes a form's view the current display state for a while, without activating its window.
class CurrentForm {
public:
    /// Does nothing for null or a form without a window.
    explicit CurrentForm(const Form* form);
    ~CurrentForm();
    CurrentForm(const CurrentForm&) = delete;
    CurrentForm& operator=(const CurrentForm&) = delete;

private:
    FormView* const previous;
    FormView* const borrowed;
    FormHold previousHold;
};

}  // namespace vireo
