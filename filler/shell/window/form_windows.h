#pragma once

// The open form windows. Each owns its form, its view and its container.

#include <vector>

#include "platform/system/path.h"

namespace vireo {

class FormState;
class MDIContainer;

/// The views of the open forms, oldest first.
std::vector<FormState*> formStates();

/// The window whose form was read from, or saved to, this very file; null when there is none.
MDIContainer* FINDCONTAINEROFFILE(const platform::Path& file);

/// Makes a view the current display state and its window the active one; null leaves none current.
void SETSTATEPROC(FormState* state);

/// Titles every window after its form, and numbers those whose titles would be the same.
void ADJUSTWINDOWTITLES();

/// Ends the edit of every window. False as soon as one is refused.
bool FINISHALLEDITS();

/// Closes the windows one by one, asking about unsaved changes. False as soon as one stays.
bool CLOSEALLSTATES();

/// Whether some window is in the middle of a command, and so perhaps of a script or a dialog.
bool anyFormBusyP();

/// Destroys a window with its view and its form, without a question.
void REMOVEMDICONTAINER(MDIContainer& container);
/// The same for all of them.
void destroyFormWindows();

}  // namespace vireo
