#pragma once

#include <string_view>

namespace vireo {

/// Reads the settings that the program keeps while it runs.
void HANDLESETPREFERENCES();

/// Lets the user change them.
void EDITPREFERENCES();

/// Tells the user that settings, such as "The preferences", could not be written to the settings file.
void reportUnsavedSettings(std::string_view what);

}  // namespace vireo
