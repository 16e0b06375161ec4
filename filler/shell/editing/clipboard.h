#pragma once

// The commands of the object clipboard that only the form windows use.

#include <string_view>

#include "filler/document/host/tool.h"

namespace vireo {

class FormState;
class GRAPHIC;

/// The format, without data, by which the system's clipboard tells that the copy lies with this program.
constexpr std::string_view _CFRUDOZIVER = "RudozIver";

/// Whether a graphic is a field, a table or a button, or part of one. Such a graphic is never moved, cut or copied.
bool fillInObjectP(const GRAPHIC& graphic);

/// Makes copies of the selected annotations the clipboard, as one undo step.
void HANDLECOPY(FormState& state);

bool objectsToPasteP();
/// Arms the paste tool, if there is anything to paste.
void HANDLEPASTE();
/// Centres copies of the clipboard on the click, as one undo step. They follow the mouse until it is released.
void HANDLEPASTEMOUSEDOWN(const MouseInput& mouse);

}  // namespace vireo
