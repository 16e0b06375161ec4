#pragma once

#include <map>
#include <string_view>

#include "filler/shell/bars/bar_configuration.h"
#include "filler/shell/bars/custom_icons.h"
#include "platform/bars/tool_bar.h"

namespace vireo {

class Frame;

/// The frame's tool bar, with its icon sets.
class MAINWINDOW : public platform::ToolBar {
public:
    explicit MAINWINDOW(Frame& frame);

    /// Shows the bar where and as the user left it.
    void CREATEICONBAR();
    /// Writes the bar's layout to the settings.
    void saveLayout() const;

    /// Shows the set of that description, if there is one.
    void SETUPTOOLBARNAMED(std::string_view description);
    void selectSet(size_t index);
    const std::vector<IconSet>& iconSets() const { return sets; }
    size_t currentSet() const { return setIndex; }

    void configure();
    /// Floats a docked bar, or docks a floating one where it was before.
    void toggleFloating();

    ButtonState stateOf(int id) override;
    void onPressed(int id) override;
    void onHover(std::optional<int> id) override;
    void onContextMenu(platform::Point onScreen) override;

private:
    void loadButtons();
    /// False for a size that is not 1, 2 or 3.
    bool CHANGEICONSIZE(int size);
    /// The command of a button; 0 for a custom icon without one.
    int commandOf(int id) const;

    Frame& frame;
    std::vector<IconSet> sets;
    size_t setIndex = 0;
    bool setChanged = false;
    int iconSize = 2;
    platform::BarPosition dockedPosition = platform::BarPosition::top;
    /// Those that are on the bar.
    std::map<int, CustomIcon> customIcons;
    bool configuring = false;
};

/// Null until the program has started up.
MAINWINDOW* theToolBar();

}  // namespace vireo
