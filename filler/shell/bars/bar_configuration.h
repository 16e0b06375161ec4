#pragma once

#include <optional>
#include <vector>

#include "filler/shell/bars/icon_set.h"
#include "platform/bars/tool_bar.h"

namespace vireo {

/// All that the user decides about the tool bar.
struct BarConfiguration {
    std::vector<IconSet> sets;
    size_t currentSet = 0;
    platform::BarPosition position = platform::BarPosition::top;
    /// 1, 2 or 3.
    int iconSize = 2;
};

/// The controls of the dialog.
namespace barDialog {
enum : int { set = 101, available, chosen, add, remove, up, down, reset, position, size, newIcon, editIcon };
}

/// Runs the "Configure Tilebar" dialog. Nothing when the user cancels; custom icons that were saved stay all the same.
std::optional<BarConfiguration> configureBar(BarConfiguration current);

/// The button for an entry of a set; nothing for a number that has no icon.
std::optional<platform::ToolBar::Button> buttonOf(int id);

}  // namespace vireo
