/*
 * Carries out what the views in a form's window have in common: the selection, the end of an
 * entry, and the file commands. The selection list and the objects' own selected state are changed
 * together, so both must go through these methods. Commands that save, print, route or close call
 * `endEdit` first and do nothing if the entry is refused, so that they work on the form with the
 * typed value in it.
 */
#include "filler/shell/window/state.h"

#include <algorithm>

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/mdi_container.h"
#include "filler/connect/routing/route_commands.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/tool.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/printing/printing.h"
#include "filler/shell/window/form_windows.h"

namespace vireo {

void STATE::setActive() {
    surface.window->setFocus();
    // The scale does not change; the call is for what goes with it, such as the handle thickness,
    // the repaint, the status bar and, in a `FormState`, the refit.
    SETZOOM(surface.zoom);
    SETUPSCROLLBARS();
    selectPointerTool();
}

bool STATE::selectedP(const SelectableObject* object) const {
    return std::find(selection.begin(), selection.end(), object) != selection.end();
}

void STATE::selectObject(bool add, SelectableObject& object) {
    if (!add) clearSelectedObjects();
    // An object is listed once, however often it is selected, so that one `erase` or one pass over
    // the list settles it.
    if (!selectedP(&object)) selection.push_back(&object);
    object.selectObject();
    SETUPINFOBOX(false);
}

void STATE::deselectObject(SelectableObject& object) {
    object.deselectObject();
    std::erase(selection, &object);
}

void STATE::clearSelectedObjects() {
    // The list is emptied before the objects are told, so code that they call already finds
    // nothing selected, and a change to the selection does not disturb this loop.
    for (SelectableObject* object : std::exchange(selection, {})) object->deselectObject();
}

bool STATE::endEdit() {
    INPUTFIELD* combo = comboBoxInEdit();
    // A combo box being edited in another form is left alone. In this one, a refused entry stops
    // here, before the editor is asked to finish.
    if (combo && combo->GETFORM() == &form && !combo->finishTypedEntry()) return false;
    return finishedit(false);
}

bool STATE::unsavedChangesP() const {
    return form.modified || (activeEditor && activeEditor->changedP()) || comboBoxInEdit();
}

void STATE::saveForm(bool askForName) {
    if (!endEdit()) return;
    if (askForName) {
        form.NEWSAVEEXECUTIONFORMASNF();
    } else {
        form.NEWSAVEEXECUTIONFORMNF();
    }
    ADJUSTWINDOWTITLES();
}

void STATE::handleWMCommand(const platform::CommandEvent& event) {
    switch (event.id) {
    case command::editRoute:
        if (endEdit()) HANDLEFILLERROUTE(form);
        break;
    case command::save:
    case command::update:
    case command::saveForm: saveForm(false); break;
    case command::saveAs:
    case command::saveCopyAs:
    case command::saveFormAs: saveForm(true); break;
    case command::print:
        if (endEdit()) printForm(form);
        break;
    case command::closeForm:
        if (endEdit()) container->window()->postClose();
        break;
    case command::returnToContainer:
        if (!endEdit()) break;
        container->window()->postClose();
        theFrame()->minimize();
        break;
    case command::docInfo: form.GETINFORMATION(); break;
    case command::properties: OPENINFOBOX(); break;
    case command::toggleTabs: container->handleToggleTabsVisible(); break;
    default: break;
    }
}

void STATE::setStateOfMenuItem(platform::MenuItem& item) {
    switch (item.command) {
    case command::save: item.enabled = unsavedChangesP(); break;
    case command::formView:
    case command::editRoute:
    case command::menuView:
    case command::scriptView: item.checked = false; break;
    case command::toggleTabs: item.checked = container->tabsVisible(); break;
    default: break;
    }
}

}  // namespace vireo
