/*
 * Lets the user arrange the tool bar in a dialog that works on its own copy of the configuration.
 * A change to the entries goes into the copy first; listChosen then rebuilds the bar's list from
 * it and enables the buttons that fit the selection. A row of that list is thus also the index in
 * the current set. OK gives the copy back and Cancel drops it. buttonOf turns the number of an
 * entry into its name and picture.
 */
#include "filler/shell/bars/bar_configuration.h"

#include "filler/shell/bars/icon_catalog.h"
#include "filler/shell/bars/icon_editor.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using platform::Control;
namespace id = barDialog;

constexpr int listIconSide = 20;
constexpr IconDrawing gapDrawing{.lines = "M9.5 3v14"};

platform::Layout dialogLayout() {
    using namespace platform::layout;
    return column({
        row({label("Icon &set:"), dropDownList(id::set).width(12), space(), label("&Position:"),
             dropDownList(id::position), label("Icon si&ze:"), dropDownList(id::size)}),
        row({column({label("A&vailable icons:"), listBox(id::available).width(28).lines(17)}),
             column({space(), button(id::add, "&Add"), button(id::remove, "&Remove"), button(id::up, "Move &Up"),
                     button(id::down, "Move &Down"), button(id::reset, "Rese&t"), space()}),
             column({label("On the &bar:"), listBox(id::chosen).width(28).lines(17)})}),
        buttons({button(id::newIcon, "&New Icon..."), button(id::editIcon, "&Edit Icon..."), space(), okButton(),
                 cancelButton()}),
    });
}

// An entry without an icon is listed by its number, so the user still sees it and can remove it.
// The number is also kept as the item's data, where offered finds it.
void addEntry(Control& list, int entry) {
    const auto button = buttonOf(entry);
    const int index = list.addItem(button ? button->name : std::to_string(entry), entry);
    if (button) list.setItemImage(index, button->icon.image(listIconSide));
}

class BarDialog {
public:
    explicit BarDialog(BarConfiguration start)
        : dialog("CONFIGURETILEBAR", "Configure Tilebar", dialogLayout()), choices(std::move(start)) {
        for (const IconSet& set : choices.sets) dialog[id::set].addItem(set.description);
        dialog[id::set].select(static_cast<int>(choices.currentSet));
        dialog[id::position].setItems({"Left", "Top", "Right", "Bottom", "Floating"});
        // Positions count from 1 and rows from 0, so Left is 1 in row 0 and Floating is 5 in row
        // 4; run adds the 1 again. The items have to keep the order of the enumeration. Icon sizes
        // work alike.
        dialog[id::position].select(static_cast<int>(choices.position) - 1);
        dialog[id::size].setItems({"Small", "Medium", "Large"});
        dialog[id::size].select(choices.iconSize - 1);
        connectControls();
        listAvailable(IconSet::gap);
        // This comes last because it ends in enableButtons, which reads the selections of both
        // lists.
        listChosen(Control::noSelection);
    }

    std::optional<BarConfiguration> run() {
        if (!RUNDIALOGBOX(dialog, topic::tileBar)) return std::nullopt;
        choices.position = static_cast<platform::BarPosition>(dialog[id::position].selection() + 1);
        choices.iconSize = dialog[id::size].selection() + 1;
        return choices;
    }

private:
    void connectControls() {
        dialog.on(id::set, [this] {
            choices.currentSet = dialog[id::set].selection();
            listChosen(Control::noSelection);
        });
        dialog.on(id::available, [this] { enableButtons(); });
        dialog.on(id::chosen, [this] { enableButtons(); });
        dialog.on(id::available, platform::Notification::doubleClicked, [this] { add(); });
        dialog.on(id::chosen, platform::Notification::doubleClicked, [this] { remove(); });
        dialog.on(id::add, [this] { add(); });
        dialog.on(id::remove, [this] { remove(); });
        dialog.on(id::up, [this] { move(-1); });
        dialog.on(id::down, [this] { move(1); });
        dialog.on(id::reset, [this] {
            // Sets are matched with the standard ones by index, so choices.sets has to keep their
            // order. The other sets keep their changes.
            icons() = standardIconSets().at(choices.currentSet).icons;
            listChosen(Control::noSelection);
        });
        dialog.on(id::newIcon, [this] { edit({}); });
        dialog.on(id::editIcon, [this] { editOffered(); });
    }

    std::vector<int>& icons() { return choices.sets.at(choices.currentSet).icons; }
    int count() { return static_cast<int>(icons().size()); }
    int place() const { return dialog[id::chosen].selection(); }
    /// Negative when none is selected.
    int offered() const { return dialog[id::available].itemData(dialog[id::available].selection()); }

    void listAvailable(int selected) {
        Control& list = dialog[id::available];
        list.clearItems();
        addEntry(list, IconSet::gap);
        for (const CommandIcon& icon : commandIcons()) addEntry(list, icon.command);
        for (const CustomIcon& icon : readCustomIcons()) addEntry(list, icon.id);
        for (int index = 0; index < list.itemCount(); ++index) {
            if (list.itemData(index) == selected) list.select(index);
        }
    }

    void listChosen(int selection) {
        Control& list = dialog[id::chosen];
        list.clearItems();
        for (const int entry : icons()) addEntry(list, entry);
        list.select(selection);
        enableButtons();
    }

    // With row 4 of five entries selected, Move Up is on and Move Down is off. Add takes an entry
    // from 0 up, Edit only one above 0.
    void enableButtons() {
        dialog[id::add].enable(offered() >= 0);
        dialog[id::editIcon].enable(offered() > 0);
        dialog[id::remove].enable(place() >= 0);
        dialog[id::up].enable(place() > 0);
        dialog[id::down].enable(place() >= 0 && place() < count() - 1);
    }

    void add() {
        if (offered() < 0) return;
        // The new entry goes behind the selected one, or to the end when none is selected: with
        // row 2 selected it becomes row 3. It is selected afterwards, so icons added one after
        // another keep their order.
        const int at = place() < 0 ? count() : place() + 1;
        icons().insert(icons().begin() + at, offered());
        listChosen(at);
    }

    void remove() {
        if (place() < 0) return;
        icons().erase(icons().begin() + place());
        // The list has not been rebuilt yet, so place still gives the old row. Removing row 4 of
        // five selects min(4, 3), the new last row; removing the only entry gives -1, which is no
        // row.
        listChosen(std::min(place(), count() - 1));
    }

    void move(int step) {
        // An index outside the set would throw here; the enabled state of the two Move buttons
        // keeps both rows inside.
        std::swap(icons().at(place()), icons().at(place() + step));
        listChosen(place() + step);
    }

    /// One of the program's own icons stays as it is: the user paints on a copy, which issues the same command.
    void editOffered() {
        if (const CommandIcon* own = findCommandIcon(offered())) {
            const IconBitmap copy(own->drawing.icon().bitmap(IconBitmap::usualSide));
            edit({0, std::string(own->name), own->command, {}, copy});
        } else if (std::optional<CustomIcon> custom = readCustomIcon(offered())) {
            edit(std::move(*custom));
        }
    }

    void edit(CustomIcon icon) {
        const std::optional<int> saved = editCustomIcon(std::move(icon));
        if (!saved) return;
        listAvailable(*saved);
        // The bar's list is rebuilt as well, since the edited icon may be on the bar and would
        // show its old picture.
        listChosen(place());
    }

    platform::Dialog dialog;
    BarConfiguration choices;
};

}  // namespace

std::optional<BarConfiguration> configureBar(BarConfiguration current) {
    return BarDialog(std::move(current)).run();
}

std::optional<platform::ToolBar::Button> buttonOf(int entry) {
    if (entry == IconSet::gap) return {{entry, "Separator", gapDrawing.icon()}};
    if (const CommandIcon* own = findCommandIcon(entry)) return {{entry, std::string(own->name), own->drawing.icon()}};
    // A custom icon is read from its file at each call, so a change that was just saved shows at
    // once.
    if (const auto custom = readCustomIcon(entry)) return {{entry, custom->description, {{}, custom->bitmap.image()}}};
    return std::nullopt;
}

}  // namespace vireo
