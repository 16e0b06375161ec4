#pragma once

// The justification and rotation commands of the active form window.

#include <cstdint>

#include "fcore/text/rich/text_layout.h"

namespace vireo {

/// Justifies the paragraphs in edit, else the selected graphics as one undo step, else the text that is made next.
void HANDLETEXTJUSTIFY(int id);
void SETJUSTIFICATIONMENU(Justification justification);

/// Turns the selected texts to an angle, given in steps of five degrees, as one undo step.
void HANDLETEXTROTATION(uint16_t rotation);
/// Asks for the angle.
void HANDLETEXTOTHERROTATION();
/// Checks the command of a rotation; without `show`, none.
void UPDATEROTATIONMENU(uint16_t rotation, bool show);

}  // namespace vireo
