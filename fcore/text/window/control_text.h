#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Dialog;
class Window;
}  // namespace platform

namespace vireo {

/// Without carriage returns.
std::string getStringFromWindow(const platform::Window& window);
std::string getStringFromControl(const platform::Dialog& dialog, int id);
void setControlString(std::string_view text, platform::Window& window);
void setStringIntoControl(std::string_view text, platform::Dialog& dialog, int id);

void setLongFromControl(platform::Dialog& dialog, int id, int32_t number);
/// Reads digits and passes over blanks. Any other character, or a digit too many, clears `ok` and ends the number.
int32_t getLongFromControl(const platform::Dialog& dialog, int id, bool& ok);

}  // namespace vireo
