#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gui/menu.h"
#include "platform/gui/window.h"

namespace platform {

class MdiChild;

/// A window of its own with a title and a menu bar. Its children lie in its inside and are placed in onSize.
/// Menu commands and accelerators arrive at onCommand.
class FrameWindow : public Window {
public:
    /// With an owner it stays above that window.
    explicit FrameWindow(std::string_view title, Window* owner = nullptr);
    ~FrameWindow() override;

    /// Null removes the bar. Call it again after changing the bar's own items; changes in pop-ups need no call.
    void setMenu(std::shared_ptr<Menu> bar);
    const std::shared_ptr<Menu>& menu() const;
    /// They work while the focus is inside this window, except for the editing keys of an edit control.
    void setAccelerators(std::vector<Accelerator> table);

    void maximize();
    void minimize();
    bool isMinimized() const;
    /// Restores the window if it is minimized, raises it and makes it the active one.
    void bringToFront();

    /// A pop-up of the bar is about to open: the time to enable and check its items.
    virtual void onMenuOpening(Menu& /*popup*/) {}
    /// The highlight is on a command; or, without one, on an item that opens a pop-up, or the menu has closed.
    virtual void onMenuSelect(std::optional<int> /*command*/) {}
    /// Sends the command to onCommand unless overridden.
    virtual void onAccelerator(int command) { onCommand({command}); }
    /// F1 was pressed in this window or its open menu. Answering false lets the key go on to the focused window.
    virtual bool onHelpKey() { return false; }
    /// The desktop session is ending; false asks that it does not.
    virtual bool onQueryEndSession() { return true; }
    /// The user has come back from another program.
    virtual void onProgramActivated() {}

protected:
    FrameWindow(std::unique_ptr<Native> native, std::string_view title, Window* owner);
};

/// A frame whose inside is the area of its MDI children. Bars dock around that area, which makes room for them.
class MdiFrame : public FrameWindow {
public:
    explicit MdiFrame(std::string_view title);

    /// The child that was activated last, whether or not the program is active. Null without children.
    MdiChild* activeChild() const;
    /// Oldest first.
    std::vector<MdiChild*> mdiChildren() const;
    void tile();
    void cascade();
};

struct MdiChildStyle {
    bool sizingFrame = true;
    bool minimizeBox = true;
    bool maximizeBox = true;
    bool maximized = false;
};

/// A document window in an MdiFrame. Its children lie in its inside and are placed in onSize.
/// When the active child is destroyed, the one that was active before it is activated at once.
class MdiChild : public Window {
public:
    /// Without an outside size it takes most of the frame. It is never made larger than the frame's inside.
    MdiChild(MdiFrame& frame, std::string_view title, const MdiChildStyle& style = {}, std::optional<Size> size = {});
    ~MdiChild() override;

    /// Null once the frame is gone.
    MdiFrame* frame() const;

    /// Showing a hidden child activates it.
    void show(bool shown = true) override;
    /// Shows and raises the child. The onActivate handlers have run when this returns.
    void activate();
    void maximize();
    void restore();
    bool isMaximized() const;
    bool isMinimized() const;

    /// The old child hears of the change before the new one. Switching to another program is no change.
    virtual void onActivate(bool /*active*/) {}
    /// The user has minimized, maximized or restored the window.
    virtual void onStateChange() {}
    /// Does nothing: the frame sends commands down to its children.
    void onCommand(const CommandEvent&) override {}

private:
    bool startsMaximized;
};

/// What the frame and title of an MDI child add to its inside.
Size mdiChildMargins();

}  // namespace platform
