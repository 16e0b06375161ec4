#pragma once

namespace vireo {

/// Starts the desktop's terminal, or the application that the settings name for one of the launching commands.
void LAUNCHSELECTEDAPP(int command);

}  // namespace vireo
