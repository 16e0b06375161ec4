#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fcore/text/window/display_state.h"
#include "platform/gui/control.h"

namespace vireo {

/// The row of tabs across the top of a form window. Its parent gets their clicks and is asked to draw them.
class ViewTabs : public platform::Window {
public:
    static constexpr platform::Color rowColor = platform::rgb(22, 78, 85);

    explicit ViewTabs(platform::Window& formWindow);

    static bool isTab(int controlId);
    /// `current` is the view that is shown.
    static void drawTab(const platform::DrawItemEvent& item, std::optional<ViewType> current);
    /// The look of any tab on a row of that colour.
    static void drawFace(const platform::DrawItemEvent& item, std::string_view caption, bool active);

    void invalidateTab(ViewType view);

private:
    std::vector<std::unique_ptr<platform::Control>> buttons;
};

}  // namespace vireo
