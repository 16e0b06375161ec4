#pragma once

namespace vireo {

class FormState;

/// Takes back what was typed in the open edit or, when nothing was, the form's last step.
void HANDLEUNDO(FormState& state);

}  // namespace vireo
