#pragma once

#include <vector>

#include "filler/document/form/ribbon_item.h"

namespace vireo {

/// The tool bar that a template carries. The filler keeps it and writes it back, but gives it no window.
class RIBBON {
public:
    RIBBON() = default;
    RIBBON(const RIBBON& other) { *this = other; }
    /// Copies the items, without their windows.
    RIBBON& operator=(const RIBBON& other);

    void SETRIBBONITEMS(std::vector<Owned<RIBBONITEM>> list) { items = std::move(list); }
    /// The item that issues a command, or null.
    RIBBONITEM* HANDLETOOLBARITEMSELECT(int command) const;
    /// With `autoLayout`, makes the buttons side by side in a window, which may be null, and fits it around them.
    void INITRIBBONITEMS(platform::Window* bar);

    std::vector<Owned<RIBBONITEM>> items;
    bool autoLayout = false;
    bool narrowMargin = false;
    int rowHeight = 27;
};

}  // namespace vireo
