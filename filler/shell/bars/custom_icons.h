#pragma once

// The icons that the user has painted. They are kept in the folder ICONS of the settings folder: a BMP file for each,
// and a list that describes them.

#include <optional>
#include <string>
#include <vector>

#include "filler/shell/bars/icon_bitmap.h"
#include "platform/system/path.h"

namespace vireo {

struct CustomIcon {
    /// Custom icons are numbered from here, above every command that a set can hold.
    static constexpr int firstId = 100001;

    /// 0 until it has been saved.
    int id = 0;
    std::string description;
    /// The command that it issues unless it has a macro; 0 for none.
    int command = 0;
    std::string macro;
    IconBitmap bitmap;
};

/// Nothing when there is no such icon, or its picture cannot be read.
std::optional<CustomIcon> readCustomIcon(int id);
std::vector<CustomIcon> readCustomIcons();
/// Gives a new icon its number. False when it could not be written.
bool saveCustomIcon(CustomIcon& icon);

/// Where macro files are looked for.
platform::Path macroFolder();

}  // namespace vireo
