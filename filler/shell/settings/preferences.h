#pragma once

namespace vireo {

/// Reads the settings that the program keeps while it runs.
void HANDLESETPREFERENCES();

/// Lets the user change them.
void EDITPREFERENCES();

}  // namespace vireo
