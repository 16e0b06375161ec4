/*
 * Runs the frame's bar of command buttons, from restoring its layout to carrying out presses.
 * CREATEICONBAR reads size, set and position from the settings, and loadButtons turns the current
 * set into buttons and fills customIcons, which later calls use to tell custom icons from
 * commands. The state of a button is worked out through the frame's own menu handling, so bar and
 * menus agree. Changes reach the settings through saveLayout and writeIconSets.
 */
#include "filler/shell/bars/main_window.h"

#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/tool.h"
#include "filler/shell/bars/bar_settings.h"
#include "filler/shell/bars/icon_catalog.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/help/help_commands.h"
#include "filler/shell/menus/standard_menus.h"
#include "filler/shell/window/form_state.h"
#include "platform/system/code_page.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

using platform::BarPosition;

/// All but the size end in the number of the bar, and the frame has only the first.
namespace key {
constexpr std::string_view iconSet = "IconSet0";
constexpr std::string_view rectangle = "IconBarRect0";
constexpr std::string_view position = "IconBarPosition0";
constexpr std::string_view iconSize = "IconSize";
}  // namespace key

/// In pixels, for the sizes 1, 2 and 3.
constexpr std::array iconSides{16, 20, 30};

BarPosition storedPosition() {
    const auto position = static_cast<BarPosition>(tilebarSettings().number(key::position, 0));
    // The stored number may be anything, so it is checked after the cast; this needs left to be
    // the lowest position and floating the highest.
    return position >= BarPosition::left && position <= BarPosition::floating ? position : BarPosition::top;
}

std::optional<platform::Point> storedCorner() {
    const std::vector<int> edges = parseNumbers(tilebarSettings().text(key::rectangle));
    // The edges are left, top, right and bottom. 100, 50, 300, 90 gives the corner 100, 50, while
    // an empty or reversed rectangle gives none.
    if (edges.size() != 4 || edges[2] <= edges[0] || edges[3] <= edges[1]) return std::nullopt;
    return platform::Point{edges[0], edges[1]};
}

size_t findSet(const std::vector<IconSet>& sets, std::string_view description, size_t otherwise) {
    for (size_t index = 0; index < sets.size(); ++index) {
        if (platform::equalsIgnoringCase(sets[index].description, description)) return index;
    }
    return otherwise;
}

/// What no menu shows of a command.
void addOwnState(int id, const FormState& state, platform::MenuItem& item) {
    const bool editing = state.activeEditor != nullptr;
    // Can only take away: an item that the menu handling has disabled stays disabled, and without
    // an active editor nothing is checked.
    const auto showSwitch = [&](bool on) {
        item.enabled = item.enabled && editing;
        item.checked = on && editing;
    };
    switch (id) {
    case command::pointerTool: item.checked = _MOUSEMODE == MouseMode::select; break;
    case command::bold: showSwitch(lastFontAttributes.bold); break;
    case command::italic: showSwitch(lastFontAttributes.italic); break;
    case command::underline: showSwitch(lastFontAttributes.underline); break;
    case command::properties: item.enabled = editing || state.firstSelected(); break;
    default: break;
    }
}

}  // namespace

MAINWINDOW::MAINWINDOW(Frame& frame) : ToolBar(frame, "Tilebar"), frame(frame), sets(readIconSets()) {}

void MAINWINDOW::CREATEICONBAR() {
    // Size and set must be settled before loadButtons, which uses both. A stored size outside 1 to
    // 3 is refused and the present one stays.
    CHANGEICONSIZE(tilebarSettings().number(key::iconSize, iconSize));
    setIndex = findSet(sets, tilebarSettings().text(key::iconSet, defaultSetName), 0);
    loadButtons();
    setPosition(storedPosition(), storedCorner());
    ToolBar::show();
}

void MAINWINDOW::saveLayout() const {
    // The name is stored only after a change of set, so a bar left alone does not touch that
    // setting.
    if (setChanged) keepSetting(key::iconSet, sets[setIndex].description);
    const platform::Rect place = screenBounds();
    keepSetting(key::rectangle, joinNumbers({place.left, place.top, place.right, place.bottom}));
    keepSetting(key::position, std::to_string(static_cast<int>(position())));
    keepSetting(key::iconSize, std::to_string(iconSize));
}

// An unknown name falls back to the present set, which merely refreshes the bar.
void MAINWINDOW::SETUPTOOLBARNAMED(std::string_view description) {
    selectSet(findSet(sets, description, setIndex));
}

void MAINWINDOW::selectSet(size_t index) {
    if (index == setIndex) return refresh();
    setIndex = index;
    setChanged = true;
    loadButtons();
}

bool MAINWINDOW::CHANGEICONSIZE(int size) {
    if (size < 1 || size > std::ssize(iconSides)) return false;
    iconSize = size;
    return true;
}

// Rebuilds all buttons from the current set, and is needed after a change of set or icon size.
// CHECKICONS alters the set itself, not a copy. Size 2 picks the second side, 20 pixels;
// CHANGEICONSIZE keeps the index in range.
void MAINWINDOW::loadButtons() {
    sets[setIndex].CHECKICONS();
    customIcons.clear();
    std::vector<Button> buttons;
    for (const int id : sets[setIndex].icons) {
        if (std::optional<CustomIcon> custom = readCustomIcon(id)) customIcons[id] = std::move(*custom);
        if (std::optional<Button> button = buttonOf(id)) buttons.push_back(std::move(*button));
    }
    setButtons(buttons, iconSides[iconSize - 1]);
}

void MAINWINDOW::configure() {
    if (configuring) return;
    configuring = true;
    const platform::WindowWatch alive(*this);
    const std::optional<BarConfiguration> chosen = configureBar({sets, setIndex, position(), iconSize});
    // The bar may be destroyed while the dialog runs, so no member may be touched before this
    // check, not even configuring.
    if (!alive) return;
    configuring = false;
    if (chosen) {
        sets = chosen->sets;
        // The exchange gives the former index for the comparison; an earlier change stays recorded
        // even if the set is the same now.
        setChanged = std::exchange(setIndex, chosen->currentSet) != chosen->currentSet || setChanged;
        CHANGEICONSIZE(chosen->iconSize);
    }
    // A custom icon may have been painted anew even though the dialog was cancelled.
    loadButtons();
    if (chosen) {
        setPosition(chosen->position);
        show();
        writeIconSets(sets);
        saveLayout();
    }
    SETTHEFOCUS();
}

void MAINWINDOW::toggleFloating() {
    const bool docked = position() != BarPosition::floating;
    if (docked) dockedPosition = position();
    setPosition(docked ? BarPosition::floating : dockedPosition);
    show();
}

// Gives 0 for a custom icon with a macro, which marks it as having no command to run.
int MAINWINDOW::commandOf(int id) const {
    const auto custom = customIcons.find(id);
    if (custom == customIcons.end()) return id;
    return custom->second.macro.empty() ? custom->second.command : 0;
}

MAINWINDOW::ButtonState MAINWINDOW::stateOf(int button) {
    const int id = commandOf(button);
    FormState* state = activeFormState();
    if (id == 0 || !state) return {id == 0 || !commandNeedsFormP(id), false};
    const platform::MenuItem* inMenu = frame.menu()->find(id);
    // A copy of the menu item goes into a menu of one, which the frame prepares as if it were
    // about to open. The real menu stays unchanged, and commands in no menu get an item made for
    // the purpose.
    platform::Menu trial{{inMenu ? *inMenu : commandItem({}, id)}};
    frame.onMenuOpening(trial);
    platform::MenuItem& item = trial.items.front();
    addOwnState(id, *state, item);
    return {item.enabled, item.checked};
}

void MAINWINDOW::onPressed(int id) {
    if (configuring || !stateOf(id).enabled) return;
    if (const int command = commandOf(id)) {
        // The command may close the window that owns this bar, so refresh must wait for the check.
        const platform::WindowWatch alive(*this);
        frame.onCommand({command});
        if (alive) refresh();
    } else if (const auto custom = customIcons.find(id); custom != customIcons.end() && !custom->second.macro.empty()) {
        // The filler has no macro player, so the icon only tells which file it stands for.
        PAINTONELINEHELP((platform::programDirectory() / platform::Path::fromStored(custom->second.macro)).text());
    }
}

void MAINWINDOW::onHover(std::optional<int> id) {
    if (const auto custom = customIcons.find(id.value_or(0)); custom != customIcons.end()) {
        PAINTONELINEHELP(custom->second.description);
    } else if (!id || !SHOWMENUHELP(*id)) {
        CLEARMENUHELP();
    }
}

void MAINWINDOW::onContextMenu(platform::Point onScreen) {
    const platform::Menu menu{{
        commandItem(position() == BarPosition::floating ? "&Dock Tilebar" : "&Float Tilebar", command::floatToolBar),
        commandItem("&Next Icon Set", command::nextToolBar),
        commandItem("Confi&gure Tilebar...", command::configureToolBar),
    }};
    // Taken before the popup menu runs, so that no member of the bar has to be read after it
    // closes.
    Frame& owner = frame;
    if (const std::optional<int> chosen = platform::trackPopupMenu(owner, menu, onScreen)) owner.postCommand(*chosen);
}

}  // namespace vireo
