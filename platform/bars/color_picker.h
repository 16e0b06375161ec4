#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/gui/image.h"
#include "platform/gui/window.h"

namespace platform {

/// A pop-up grid of colours that opens below a control. A click or Enter chooses one; Esc or a click elsewhere closes
/// it.
class ColorPicker : public Window {
public:
    /// The index that stands for no colour.
    static constexpr int none = -2;
    static constexpr int columns = 16;

    /// `noneText` names a choice of no colour below the grid; without it there is no such choice.
    /// `chosen` comes through the queue, once the pop-up has closed.
    ColorPicker(Window& anchor, std::span<const Color> colors, int current, std::string_view noneText,
                std::function<void(int index)> chosen);

    /// Within the pop-up.
    Rect swatchBounds(int index) const;
};

/// A sample of a colour for the face of a button; without a colour it is struck out.
Image colorSample(std::optional<Color> color);

}  // namespace platform
