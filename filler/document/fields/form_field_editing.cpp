// How the user gets into a field, moves among its check boxes or radio buttons, and asks for its help.

#include <algorithm>

#include "fcore/object/settings/help.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/scroll_into_view.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"

namespace vireo {

using platform::Key;

// The message, the script and the picker may each destroy the field, so the watch is tested after
// them before any member is touched again.
void FORMFIELD::EDITVALUE(INPUTFIELD* area, Coord clickX, Coord clickY, bool selectAll) {
    const FieldWatch watch(*this);
    if (!mayStartEdit() || !watch) return;
    if (FormView* view = GETFORMSTATE()) view->selectObject(false, *this);
    // A signature field has no text to edit, so the dialog takes the place of all the steps below,
    // the script included.
    if (SIGNATUREFIELDP()) return runSignatureDialog();

    if (Form* form = GETFORM()) form->pendingChanges.discard();
    if (const auto caption = GETDISPLAYNAME()) SETSTATUSSTRING(NEWRCSTRING(Msg::editingField, *caption));
    RAISEEVENT(FieldScript::beforeEdit);
    // The second test of the watch matters when nothing was picked: the field may have gone while
    // the choice was offered.
    if (!watch || takePickedValue() || !watch) return;

    // For a label the area stays null and no branch below applies, so nothing is opened.
    if (!area && fieldType == FIELDTYPE::input) area = GETINPUTFIELD();
    if (area) {
        area->EDITVALUE(clickX, clickY, selectAll);
    } else if (choiceFieldP()) {
        EDITSELECTIONITEM();
    }
}

// True means only that no lock forbids the edit. It is also returned when the field was destroyed
// during the warning, so the caller must check its own watch.
bool FORMFIELD::mayStartEdit() {
    const auto protection = SIGNATUREPROTECTEDFIELDP();
    if (!protection) return true;
    if (protection == SIGNATUREACTION::lock) {
        ERRORMESSAGE(Msg::protectedField);
        return false;
    }
    const FieldWatch watch(*this);
    ERRORMESSAGE(Msg::invalidatingSignature);
    // Any protection short of a lock gives way: the user is warned, then the signatures come off
    // before the edit begins.
    if (watch) INVALIDATESIGNATURES();
    return true;
}

/// Offers the values of the data source. True when the user took one, which leaves nothing to edit.
bool FORMFIELD::takePickedValue() {
    const FieldWatch watch(*this);
    const Ref<Value> picked = lookUpOnEdit ? GETDATASOURCEVALUE() : nullptr;
    if (!picked) return false;
    if (watch) enterValue(picked, nullptr, true);
    // Entering the value may run scripts, hence the second test. The keyboard then moves on as if
    // Tab had been pressed.
    if (watch) GRAPHIC::EDITNEXTITEM(Key::tab, false);
    return true;
}

void FORMFIELD::DELAYEDEDIT() {
    const FormView* view = activeFormView();
    // The user may have turned to another form before this runs, and then nothing happens.
    if (!view || &view->form != GETFORM()) return;
    VERIFYCORRECTPAGE(view);
    EDITVALUE();
}

void FORMFIELD::EDITSELECTIONITEM() {
    const auto items = selectionItems();
    if (!activeFormView() || items.empty()) return;
    const auto chosen = std::find_if(items.begin(), items.end(), [](const auto* item) { return item->chosenP; });
    SELECTIONITEM* item = chosen == items.end() ? items.front() : *chosen;
    SETCURRENTITEM(item);
    scrollIntoView(*item);
}

void FORMFIELD::SETCURRENTITEM(SELECTIONITEM* item) {
    if (FormView* view = GETFORMSTATE()) view->selectObject(false, *this);
    SETTHEFOCUS();
    // A field that is on no page keeps the current item it had.
    if (GETPAGE()) currentItem = item;
    REPAINT();
}

void FORMFIELD::HANDLESPACE() {
    if (currentItem) currentItem->SELECTBUTTON();
}

// Moves in a ring. Of three items with the second current, the position is 1; right gives 2, and
// right again gives 3, which wraps to 0. Left from 0 gives -1, which wraps to 2. With no current
// item the position starts at 3, so left picks the last and right the first. Without items the
// result is a null item.
void FORMFIELD::HANDLEITEMSELECTION(Key key) {
    const bool vertical = key == Key::up || key == Key::down;
    // In a table cell up and down leave the cell, as Tab does, and only left and right move among
    // its items.
    if (key == Key::tab || (vertical && typeId() == type::tableField)) {
        GRAPHIC::EDITNEXTITEM(key, shiftKeyDownP());
        return;
    }
    const int count = static_cast<int>(selectionItems().size());
    int position = GETSELECTIONNUMBER(currentItem) - 1;
    if (key == Key::left || key == Key::up) --position;
    if (key == Key::right || key == Key::down) ++position;
    if (position < 0) position = count - 1;
    SETCURRENTITEM(GETSELECTIONITEM(position < count ? position : 0));
}

void FORMFIELD::ENABLE(bool on) {
    enabled = on;
    if (INPUTFIELD* list = GETLISTBOX()) list->updateControlState();
    REPAINT();
}

void FORMFIELD::HANDLEUSERDOCUMENTATION() const {
    if (helpIndex == 0) return helpText ? ERRORMESSAGESTRING(*helpText) : beep();
    const Form* form = GETFORM();
    if (!form) return ERRORMESSAGE(Msg::programmingError);
    // A help topic takes precedence over `helpText`, so without a help file the user hears a beep
    // even if the field has a text.
    if (form->helpFile.empty()) return beep();
    showItemHelp(helpIndex, platform::Path::fromStored(form->helpFile));
}

void HANDLEUSERDOCUMENTATION(const GRAPHIC& graphic) {
    if (const FORMFIELD* field = graphic.GETFIELD()) field->HANDLEUSERDOCUMENTATION();
}

}  // namespace vireo
