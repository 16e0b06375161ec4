#pragma once

#include <string_view>

#include "script/vsi_types.h"

namespace vireo {

/// Answers whatever the interpreter asks of the filler.
int VSICLIENTPROC(VSSINSTANCE session, int request, void* first, void* second);

/// Shows a message box over the frame, and answers with the number of the button that closed it.
int showScriptMessage(std::string_view text, unsigned flags, std::string_view caption);
/// The same for an error in a script.
void showScriptError(std::string_view text);

}  // namespace vireo
