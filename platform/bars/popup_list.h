#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/window.h"

namespace platform {

/// A list that pops up above a part of a window, and scrolls when it is long. A click or Enter chooses an item; Esc or
/// a click elsewhere closes it.
class PopupList : public Window {
public:
    /// `anchor` is within `owner`, and `current` may be -1. `chosen` comes through the owner's queue, once the list
    /// has closed.
    PopupList(Window& owner, Rect anchor, const std::vector<std::string>& items, int current,
              std::function<void(int index)> chosen);

    /// Scrolls an item into view, and gives its place within the list.
    Rect reveal(int index);
};

}  // namespace platform
