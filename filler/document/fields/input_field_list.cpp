// Input areas that are list boxes or combo boxes. Each item of the control carries the position of its entry in the
// field's data, which a sorted control shows in another order.

#include <algorithm>

#include "fcore/object/strings/stream.h"
#include "fcore/text/font/font_cache.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/scroll_into_view.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/dde.h"
#include "filler/document/host/form_view.h"
#include "platform/gui/control.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Notification;

constexpr int noEntry = -1;
/// The data of the item by which a drop-down list shows a value that none of its entries holds.
constexpr int unlistedEntry = -2;

INPUTFIELD* typedInto = nullptr;

/// Whatever ends it, the values that links brought for its field meanwhile follow.
void endTypedEntry() {
    typedInto = nullptr;
    letWaitingLinkValuesIn();
}

ControlKind kindOfControl(const InputOptions& options) {
    if (options.controlType == INPUTFIELDCONTROLTYPE::listBox) {
        return options.multipleSelection ? ControlKind::multiSelectListBox : ControlKind::listBox;
    }
    return options.editableCombo ? ControlKind::comboBox : ControlKind::dropDownList;
}

Possibilities* entriesOf(const INPUTFIELD& area) {
    FORMFIELD* field = area.listP() ? area.GETFIELD() : nullptr;
    return field ? field->GETPOSSIBILITYDATA() : nullptr;
}

const Possibility* entryAt(const INPUTFIELD& area, int position) {
    const Possibilities* entries = entriesOf(area);
    return entries && position >= 0 && position < std::ssize(*entries) ? &(*entries)[position] : nullptr;
}

/// A value that was stored as text and parsed again may be of another kind than its entry's, so the label counts too.
int findEntry(const Possibilities& entries, const Value& value, std::string_view printed) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Possibility& entry) { return entry.value && value.Equal(*entry.value); });
    if (found == entries.end()) {
        found = std::find_if(entries.begin(), entries.end(), [&](const Possibility& entry) {
            return platform::equalsIgnoringCase(entry.label, printed);
        });
    }
    return found == entries.end() ? noEntry : static_cast<int>(found - entries.begin());
}

/// A drop-down list can show only its items, so a value that none of its entries holds, such as one that a database
/// or a script gave, is shown by an item of its own. Choosing that item changes nothing.
void showUnlisted(Control& list, std::string_view printed) {
    const int last = list.itemCount() - 1;
    for (int item = last; item >= 0; --item) {
        if (list.itemData(item) == unlistedEntry) list.removeItem(item);
    }
    if (!printed.empty()) list.addItem(printed, unlistedEntry);
}

/// Whether the keyboard has gone elsewhere in the window that shows the control, as to another field, which ends the
/// entry. Gone to another window, such as the info box or another form's, it comes back to the control, and the entry
/// stays open meanwhile, as a text field's does: what takes it in there, as a window switch does, keeps it.
bool focusStaysBeside(const Control& control) {
    platform::Window* focus = platform::focusedWindow();
    while (focus && focus != control.parent() && &focus->topLevel() != focus) focus = focus->parent();
    return focus && focus == control.parent();
}

}  // namespace

INPUTFIELD* comboBoxInEdit() {
    return typedInto;
}

Control* INPUTFIELD::controlWindow() const {
    return control ? control->window() : nullptr;
}

bool INPUTFIELD::ownsControl(int id) const {
    return controlHasId(control.get(), id);
}

void INPUTFIELD::SHOWCONTROLWINDOW(SimpleWindow& window, Coord dx, Coord dy) {
    FormView* view = viewForControls(*this, window);
    if (!view || !GETFIELD()) return;
    if (!control) control = makeOwned<MSWindowControl>(kindOfControl(*this));

    const bool isNew = !controlWindow();
    const auto takeKeys = controlType == INPUTFIELDCONTROLTYPE::listBox ? SETLISTBOXPROC : SETCOMBOBOXPROC;
    const platform::FontSpec& font = Font::orSystem(GETBASEFONT()).getWindowFont(window).font;
    control->makeMSControl(window, takeKeys, {}, &font, dx + x, dy + y, width, height, *view);
    if (isNew && controlWindow()) {
        controlWindow()->setSorted(sortedList);
        if (textColor != noColor) controlWindow()->setTextColor(textColor);
        FILLCONTROLWITHPOSSIBILITYLABELS();
    }
    updateControlState();
}

void INPUTFIELD::updateControlState() {
    Control* list = controlWindow();
    if (!list) return;
    const FORMFIELD& field = *GETFIELD();
    list->enable(field.enabled && field.visibility);
    // A locked field looks as it did before signing, but takes no click and no typing.
    list->setReadOnly(field.SIGNATUREPROTECTEDFIELDP() == SIGNATUREACTION::lock);
}

void INPUTFIELD::REMOVEMSWINDOWOBJECTS() {
    if (typedInto == this) endTypedEntry();
    if (control) control->removeMSWindowObjects();
    control.reset();
}

void INPUTFIELD::focusControl() {
    const FormView* view = GETFORMSTATE();
    if (!view || !view->surface.window) return;
    // The control is made and placed by a paint, which a page that was just turned to has not had yet.
    scrollIntoView(*this);
    view->surface.window->update();
    if (Control* list = controlWindow()) list->setFocus();
}

void INPUTFIELD::FILLCONTROLWITHPOSSIBILITYLABELS() {
    if (!controlWindow()) return;
    std::vector<std::string> labels;
    if (const Possibilities* entries = entriesOf(*this)) {
        for (const Possibility& entry : *entries) labels.push_back(entry.label);
    }
    // Fetching the entries may have shown a dialog, and the control may have gone meanwhile.
    if (!controlWindow()) return;
    controlWindow()->setItems(labels);
    SELECTVALUE(GETFIELD()->value.get());
}

void INPUTFIELD::SELECTVALUE(const Value* value) {
    if (!controlWindow()) return;
    if (typedInto == this) endTypedEntry();
    const FORMFIELD& field = *GETFIELD();
    const std::string printed = field.PRINTVALUE(value)->plainText();
    const int entry = value && field.possibilityData ? findEntry(*field.possibilityData, *value, printed) : noEntry;
    if (controlWindow()->kind() == ControlKind::dropDownList) {
        showUnlisted(*controlWindow(), entry == noEntry && value ? printed : "");
        return selectEntry(entry == noEntry && value ? unlistedEntry : entry);
    }
    selectEntry(entry);
    if (controlWindow()->kind() == ControlKind::comboBox) controlWindow()->setText(printed);
}

void INPUTFIELD::selectEntry(int entry) {
    Control& list = *controlWindow();
    int item = list.itemCount() - 1;
    while (item != Control::noSelection && list.itemData(item) != entry) --item;
    if (item != list.selection() || multipleSelection) list.select(item);
}

void INPUTFIELD::HANDLECONTROLMESSAGE(const platform::CommandEvent& event) {
    if (!controlWindow()) return;
    switch (event.notification) {
    case Notification::selectionChanged: storeChosenEntry(); break;
    case Notification::textChanged: startTypedEntry(); break;
    case Notification::focusLost:
        if (focusStaysBeside(*controlWindow())) finishTypedEntry();
        break;
    default: break;
    }
}

void INPUTFIELD::startTypedEntry() {
    typedInto = this;
    // The field that is typed into is the one that the commands for a field, such as its properties, are about.
    FormView* view = GETFORMSTATE();
    if (FORMFIELD* field = GETFIELD(); view && field && view->firstSelected() != field)
        view->SELECTOBJECT(false, *field, true);
}

void INPUTFIELD::storeChosenEntry() {
    const Possibility* entry = entryAt(*this, GETLISTBOXINDEX());
    if (!entry) return;
    GETFORM()->pendingChanges.discard();
    GETFIELD()->enterValue(entry->value);
}

bool INPUTFIELD::finishTypedEntry() {
    if (typedInto != this) return true;
    // Before any message, which takes the focus and so would lead here again.
    endTypedEntry();
    FORMFIELD& field = *GETFIELD();
    const auto typed = makeRef<MultiParagraph>(controlWindow()->text());
    if (typed->plainText() == field.PRINTVALUE(field.value.get())->plainText()) return true;

    const FieldWatch watch(field);
    const bool accepted = FINISHEDIT(typed);
    if (!watch) return false;
    if (accepted) {
        GETFORM()->pendingChanges.discard();
        return HANDLEPOSTEDIT(false, false);
    }
    SELECTVALUE(field.value.get());
    return false;
}

int INPUTFIELD::GETLISTBOXINDEX() const {
    const Control* list = controlWindow();
    const int entry = list ? list->itemData(list->selection()) : 0;
    return entry == unlistedEntry ? noEntry : entry;
}

void INPUTFIELD::SETLISTBOXINDEX(int entry) {
    if (controlWindow()) selectEntry(entry);
}

int INPUTFIELD::GETLISTBOXCOUNT() const {
    const Possibilities* entries = entriesOf(*this);
    return entries ? static_cast<int>(entries->size()) : 0;
}

Ref<Value> INPUTFIELD::GETLISTBOXVALUE(int entry) const {
    const Possibility* found = entryAt(*this, entry);
    return found ? found->value : nullptr;
}

void INPUTFIELD::ADDLISTBOXITEM(Ref<Value> value, int position) {
    if (!listP() || !GETFIELD()) return;
    Possibilities* entries = entriesOf(*this);
    if (!entries) entries = &GETFIELD()->possibilityData.emplace();
    Stream label;
    label.write(value.get(), false, false);
    const auto place = entryAt(*this, position) ? entries->begin() + position : entries->end();
    entries->insert(place, {label.getString(), std::move(value)});
    FILLCONTROLWITHPOSSIBILITYLABELS();
}

void INPUTFIELD::REMOVELISTBOXITEM(int entry) {
    if (!entryAt(*this, entry)) return;
    Possibilities& entries = *entriesOf(*this);
    entries.erase(entries.begin() + entry);
    FILLCONTROLWITHPOSSIBILITYLABELS();
}

void INPUTFIELD::RESETLISTBOX() {
    if (!listP() || !GETFIELD()) return;
    GETFIELD()->possibilityData.emplace();
    FILLCONTROLWITHPOSSIBILITYLABELS();
}

}  // namespace vireo
