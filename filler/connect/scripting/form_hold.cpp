#include "filler/connect/scripting/form_hold.h"

#include "filler/document/form/form.h"

namespace vireo {

FormHold::FormHold(const Form* form) {
    if (FormState* state = form ? as<FormState>(form->formState) : nullptr) busy.emplace(*state);
}

CurrentForm::CurrentForm(const Form* form)
    : previous(_STATE),
      borrowed(form && form->formState ? form->formState : previous),
      previousHold(previous ? &previous->form : nullptr) {
    _STATE = borrowed;
}

CurrentForm::~CurrentForm() {
    // A window that a script has activated meanwhile stays the current one.
    if (_STATE == borrowed) _STATE = previous;
}

}  // namespace vireo
