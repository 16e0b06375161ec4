#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/text/window/display_state.h"
#include "platform/gui/frame_window.h"

namespace vireo {

class Form;
class ViewTabs;

/// The window of one open form. It hands its events to the current one of the form's views.
/// It owns neither the form nor the views.
class MDIContainer : public Object {
public:
    VIREO_OBJECT(type::mdiContainer);

    /// The height of the row of view tabs.
    static constexpr int tabRowHeight = 22;

    /// The state's container becomes this one.
    MDIContainer(DisplayState& state, Form* form, bool noTabs);
    ~MDIContainer() override;

    /// Makes the window, hidden, and tells the current state. `size` is the outside.
    platform::MdiChild& createMDIWindow(platform::MdiFrame& frame, const platform::MdiChildStyle& style,
                                        std::optional<platform::Size> size = {});
    /// Null while there is none.
    platform::MdiChild* window() const { return formWindow.get(); }

    /// At the front.
    void addState(DisplayState& state);
    void removeState(DisplayState& state);
    /// The first state unless another was made current; null when there is none.
    DisplayState* getCurrentState();
    void setCurrentState(DisplayState* state);
    DisplayState* getState(ViewType type) const;

    /// Fits the tab row to the window's inside.
    void sizeWindows(int width, int height);
    /// Deactivates the window, activates the next, calls handleWMDestroy and destroys the window.
    bool close();
    /// Takes the window off the screen and keeps it.
    bool hide();
    void activate(bool maximize);
    void show(bool shown);
    /// Activates the window in the manner of the active one.
    void bringToTop();
    void setWindowTitle(std::string_view title);

    bool tabsVisible() const;
    void invalidateTab(ViewType type);
    /// Gives the new visibility.
    bool handleToggleTabsVisible();
    void handleTabDrawItem(const platform::DrawItemEvent& item);

    Form* form;

private:
    std::vector<DisplayState*> states;
    DisplayState* currentState = nullptr;
    bool noTabs;
    std::unique_ptr<platform::MdiChild> formWindow;
    std::unique_ptr<ViewTabs> tabRow;
};

}  // namespace vireo
