#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What code without windows of its own may ask of the program's user interface. A program that has one fills it in.
struct Desktop {
    /// Activates the first window with that title, whatever its case. False when there is none.
    std::function<bool(std::string_view title)> activateWindow;
    /// Shows a message and answers with the button that closed it.
    std::function<int(std::string_view text, unsigned style, std::string_view caption)> messageBox;
};

Desktop& desktop();

/// The environment as NAME=value entries in code-page text.
std::vector<std::string> environmentEntries();

}  // namespace platform
