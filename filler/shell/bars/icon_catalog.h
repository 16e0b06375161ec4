#pragma once

// The program's own icons: one for every command that a tool bar can offer.

#include <span>
#include <string_view>

#include "platform/bars/icon.h"

namespace vireo {

/// Paths on a grid of 20 by 20, in the order in which they are drawn. Lines at halves fall on whole pixels.
struct IconDrawing {
    enum class Hue { accent, red, amber };

    /// Outlined in ink and filled white.
    std::string_view shapes{};
    /// Thin lines in ink.
    std::string_view lines{};
    /// Outlined in the hue and filled with its tint.
    std::string_view tinted{};
    /// Strong lines in the hue.
    std::string_view marks{};
    Hue hue = Hue::accent;

    platform::Icon icon() const;
};

struct CommandIcon {
    int command;
    std::string_view name;
    IconDrawing drawing;
};

/// In the order in which the configuration dialog lists them.
std::span<const CommandIcon> commandIcons();
/// Null for a command without an icon.
const CommandIcon* findCommandIcon(int command);

/// Whether the command does nothing without a form window.
bool commandNeedsFormP(int command);

}  // namespace vireo
