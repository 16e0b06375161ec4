/*
 * Lets the user pick one of several texts in a modal dialog and gives back its index. The texts
 * are collected in one list shared by the whole library: initializeChooseFromList empties it,
 * addChooseFromList fills it, and chooseFromList shows it and leaves it empty. These calls must
 * therefore not be mixed with those for another choice. chooseValueFromMenu does all three for a
 * list of values and turns the index back into a value.
 */
#include "fcore/text/window/choose_from_list.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fcore/object/settings/help.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/dialog.h"
#include "platform/gui/font.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

constexpr int idList = 100;
constexpr int idNew = 636;

std::vector<std::string> _StringsToChoose;

/// Columns that are made with blanks line up only in a font of fixed pitch.
bool hasColumns(const std::string& line) {
    return line.find("  ") != std::string::npos;
}

/// Wide enough for the lines, and for the title, which may be a whole question, beside the title bar's buttons.
int listWidth(std::string_view title) {
    constexpr size_t narrowest = 40, widest = 90, margin = 4, titleButtons = 6;
    // A longest line of 50 gives a width of 54. Short texts still get 40, and a line of 120 gets
    // no more than 90.
    size_t longest = title.size() + titleButtons;
    for (const std::string& line : _StringsToChoose) longest = std::max(longest, line.size());
    return static_cast<int>(std::clamp(longest + margin, narrowest, widest));
}

int CHOOSEFROMLISTDLGPROC(bool newButton, uint32_t helpNumber, std::string_view title, const Path& helpFile,
                          int highlighted) {
    const bool tabular = std::any_of(_StringsToChoose.begin(), _StringsToChoose.end(), hasColumns);
    Dialog dialog("CHOOSEFROMLIST", title.empty() ? "Choose" : title,
                  column({label("&Select a value:"), listBox(idList).width(listWidth(title)).lines(10).stretch(),
                          buttons({button(idNew, "&New").hidden(!newButton), space(), okButton(), cancelButton()})}));
    Control& list = dialog[idList];
    if (tabular) list.setFont({.face = "Courier New"});
    // Moves the texts out, so the next choice starts empty even if this one is cancelled. The
    // width and the test for columns need the texts, and so come before.
    list.setItems(std::exchange(_StringsToChoose, {}));
    list.select(highlighted);

    bool wantsNew = false;
    // New and OK both end the dialog as accepted, so the flag has to tell them apart.
    dialog.on(idNew, [&] {
        wantsNew = true;
        dialog.end(Dialog::accepted);
    });
    dialog.on(idList, Notification::doubleClicked, [&] { dialog.end(Dialog::accepted); });
    dialog.help = [&] { showItemHelp(helpNumber, helpFile.empty() ? memoryHelpFile() : helpFile); };
    if (!runDLLDialogBox(dialog)) return chooseCancelled;
    return wantsNew ? chooseNew : list.selection();
}

}  // namespace

void initializeChooseFromList() {
    _StringsToChoose.clear();
}

void addChooseFromList(std::string_view text) {
    _StringsToChoose.emplace_back(text);
}

int chooseFromList(bool newButton, uint32_t helpNumber, std::string_view title, Window* owner, const Path& helpFile,
                   int highlighted) {
    // The owner is set as the main window before the dialog runs, and is not reset afterwards.
    setMemoryMainWindow(owner);
    return CHOOSEFROMLISTDLGPROC(newButton, helpNumber, title, helpFile, highlighted);
}

Value* chooseValueFromMenu(const Values& values, std::string_view title, Window* owner, const Path& helpFile) {
    initializeChooseFromList();
    // One text is added for each value, in order, so the index chosen is also the index in
    // `values`.
    for (const Ref<Value>& value : values) addChooseFromList(Value::printText(value.get()));
    const int index = chooseFromList(false, 0, title, owner, helpFile);
    return index >= 0 ? values[index].get() : nullptr;
}

Value* chooseValue(const ListValue& list, std::string_view title, Window* owner, const Path& helpFile) {
    if (list.values.size() > 1) return chooseValueFromMenu(list.values, title, owner, helpFile);
    return list.values.empty() ? nullptr : list.values.front().get();
}

}  // namespace vireo
