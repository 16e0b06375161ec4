/*
 * Shows the dialog in which the user fills in the attributes that a driver asks for, with one row
 * for each item that leaves something to decide. The layout, the filling and the reading each walk
 * the items in the same order, skip the same ones and count control ids from `idFirstValue`. An id
 * therefore finds its item only while all three agree. The items change only after the dialog has
 * been accepted.
 */
#include "fquery/browse/browse_dialog.h"

#include "fcore/object/settings/help.h"
#include "fcore/text/window/window_utilities.h"
#include "fquery/connection/properties.h"
#include "fquery/library/library.h"
#include "fquery/library/messages.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

constexpr int idDataSource = 99;
// Values take the ids from 100 on and Save boxes those from 200 on, so the third row has 102 and
// 202. The two ranges stay apart for up to 100 rows.
constexpr int idFirstValue = 100;
/// From a value's control to its Save box.
constexpr int saveOffset = 100;
constexpr int idHelp = 1405;

// A list with one choice, or none, leaves the user nothing to decide.
bool hasRow(const BROWSEINFO& item) {
    return !item.isList || item.values.size() > 1;
}

Layout valueControl(const BROWSEINFO& item, int id) {
    if (item.isList) return dropDownList(id);
    return isPasswordProperty(item.name) ? password(id) : edit(id);
}

Layout dialogLayout(const BrowseItems& items) {
    std::vector<Layout> cells = {label("Data Source:"), label(idDataSource), label("")};
    int id = idFirstValue;
    for (const BROWSEINFO& item : items) {
        if (!hasRow(item)) continue;
        cells.insert(cells.end(), {label(item.prompt), valueControl(item, id).width(28).stretch(),
                                   checkBox(id + saveOffset, std::string(LOADDRCSTRING(DatabaseText::save)))});
        ++id;
    }
    return column({grid(3, std::move(cells)), buttons({okButton(), cancelButton(), button(idHelp, "&Help")})});
}

// An earlier choice goes before the driver's suggestion, but a password chosen earlier is not put
// back into its field. An item that is no list must have at least one value here; a "?" leaves the
// field empty.
void SETUPDIALOGBOX(const BROWSEINFO& item, Control& control) {
    if (item.isList) {
        control.setItems(item.values);
        control.select(0);
    } else if (item.chosenValue && !isPasswordProperty(item.name)) {
        control.setText(*item.chosenValue);
    } else if (item.values.front() != BROWSEINFO::noSuggestion) {
        control.setText(item.values.front());
    }
}

bool VALUEAVAILABLEP(const BROWSEINFO& item, const Control& control) {
    return !item.required || (item.isList ? control.selection() != Control::noSelection : !control.text().empty());
}

void GETDIALOGVALUE(BROWSEINFO& item, const Dialog& dialog, int id) {
    const Control& control = dialog[id];
    const std::string text = item.isList ? control.itemText(control.selection()) : control.text();
    item.chosenValue = text.empty() ? std::nullopt : std::optional(text);
    item.save = dialog[id + saveOffset].isChecked();
}

}  // namespace

bool BROWSEDBDLGPROC(std::string_view dataSource, BrowseItems& items) {
    Dialog dialog("DBBROWSE", "Choose Properties for Database Connection", dialogLayout(items));
    dialog[idDataSource].setText(dataSource);
    int id = idFirstValue;
    Control* firstLacking = nullptr;
    for (const BROWSEINFO& item : items) {
        if (!hasRow(item)) continue;
        Control& control = dialog[id++];
        SETUPDIALOGBOX(item, control);
        if (!firstLacking && !VALUEAVAILABLEP(item, control)) firstLacking = &control;
    }
    // The first required field that is still empty gets the focus, or else the first row.
    setTheFocus(firstLacking ? firstLacking : dialog.find(idFirstValue));
    dialog.help = [] { showItemHelp(generalHelp, windowAccessors().helpFile); };
    dialog.on(idHelp, dialog.help);
    if (!runDialogBox(dialog, windowAccessors()._DBMAINWND)) return false;

    id = idFirstValue;
    for (BROWSEINFO& item : items) {
        if (hasRow(item)) {
            GETDIALOGVALUE(item, dialog, id++);
        } else {
            // The only choice is taken unasked and saved, so "{sales}" gives "sales"; an empty
            // list gives no value.
            item.chosenValue = item.values.empty() ? std::nullopt : std::optional(item.values.front());
            item.save = true;
        }
    }
    return true;
}

}  // namespace vireo
