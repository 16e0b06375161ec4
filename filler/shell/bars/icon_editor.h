#pragma once

#include <optional>

#include "filler/shell/bars/custom_icons.h"

namespace vireo {

/// The controls of the editor's dialog.
namespace iconEditor {
constexpr int grid = 25701;
constexpr int actualSize = 25702;
constexpr int buttonColors = 25703;
constexpr int colorBar = 25590;
constexpr int description = 25301;
constexpr int macroName = 60;
constexpr int macroFiles = 30;
constexpr int create = 25585;
constexpr int save = 25586;
constexpr int paste = 25587;
}  // namespace iconEditor

/// Where the magnified cells of an icon lie in their box.
struct IconGrid {
    IconGrid(platform::Size box, platform::Size icon);

    /// The pixel of the icon under a point of the box.
    std::optional<platform::Point> pixelAt(platform::Point point) const;
    platform::Rect cellOf(platform::Point pixel) const;

    int cell;
    platform::Rect bounds;
};

/// Lets the user paint and describe an icon. Gives its number once it has been saved.
std::optional<int> editCustomIcon(CustomIcon icon);

}  // namespace vireo
