#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bars/icon.h"
#include "platform/gui/window.h"

namespace platform {

class FrameWindow;

/// Settings files hold these numbers.
enum class BarPosition { left = 1, top = 2, right = 3, bottom = 4, floating = 5 };

/// A bar of icons that the user can drag to any side of a frame, or away from it. The frame makes room for it.
/// It must be destroyed before its frame. Derive from it and override the handlers.
class ToolBar : public Window {
public:
    struct Button {
        /// 0 for a gap between two groups.
        int id = 0;
        std::string name;
        Icon icon;
    };

    struct ButtonState {
        bool enabled = true;
        bool checked = false;
    };

    /// The bar starts hidden, at the top.
    ToolBar(FrameWindow& frame, std::string_view title);

    /// Replaces the buttons. `iconSide` is in pixels.
    void setButtons(const std::vector<Button>& buttons, int iconSide);
    /// Within the bar; empty when it has no such button.
    Rect buttonBounds(int id) const;
    /// As it is shown; nothing when the bar has no such button.
    std::optional<ButtonState> shownState(int id) const;

    BarPosition position() const;
    /// A floating bar goes to that point of the screen, if it can be seen there, or else somewhere over the frame.
    void setPosition(BarPosition position, std::optional<Point> corner = {});
    /// A floating bar waits for its frame to be shown.
    void show(bool shown = true) override;

    /// Asks `stateOf` about every button. The bar does so by itself whenever the user has paused for a moment.
    void refresh();

    virtual ButtonState stateOf(int /*id*/) { return {}; }
    /// Comes through the queue, so it may replace the buttons.
    virtual void onPressed(int /*id*/) {}
    /// The mouse has come to a button, or has left it.
    virtual void onHover(std::optional<int> /*id*/) {}
    /// A click with the right button, at a point of the screen.
    virtual void onContextMenu(Point /*onScreen*/) {}
};

}  // namespace platform
