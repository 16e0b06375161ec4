#pragma once

#include "platform/gui/dialog.h"

namespace platform {

/// A small modeless dialog that floats above its owner, and whose controls can be exchanged while it stays open.
/// When the user turns to another window, the control with the focus reports `focusLost`, whatever its kind.
class PanelWindow : public Dialog {
public:
    PanelWindow(std::string_view name, Window& owner);

    /// Destroys the controls and makes those of the layout. A page with the title of the one in front stays in front.
    void setContents(const Layout& layout);
    /// Brings the page that holds a control to the front.
    void showPageOf(const Control& control);
    /// The first time, it opens at the right edge of its owner.
    void show(bool shown = true) override;

private:
    bool placed = false;
};

}  // namespace platform
