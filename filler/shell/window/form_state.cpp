#include "filler/shell/window/form_state.h"

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/mdi_container.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/ole.h"
#include "filler/document/host/undo.h"
#include "filler/shell/app/logo_window.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/display_window.h"
#include "filler/shell/window/form_windows.h"

namespace vireo {

FormState* activeFormState() {
    return as<FormState>(_STATE);
}

FormState::Busy::~Busy() {
    if (--state.busyCount == 0 && std::exchange(state.closeRequested, false)) state.container->window()->postClose();
}

FormState::FormState(Form& form) : STATE(form) {
    currentPage = form.GETPAGE(1);
}

FormState::~FormState() {
    Editor::abandon(*this);
    if (currentPage) currentPage->REMOVEMSWINDOWOBJECTS();
}

void FormState::handleWMCreate(platform::Window&) {
    KILLLOGO();
}

void FormState::createAdditionalWindows() {
    displayWindow = std::make_unique<DisplayWindow>(*this, *container->window());
    surface.window = displayWindow.get();
    displayWindow->canvas().setMapMode(mapModeOf(form.measurement));
    refit();
}

void FormState::refit() {
    const platform::Size inside = container->window()->insideSize();
    sizeWindows(inside.width, inside.height);
}

void FormState::display() {
    if (!currentPage) return;
    surface.canvas().setTextAlign(platform::TextAlign::baseline);
    form.DISPLAY(surface, *currentPage);
}

void FormState::setActive() {
    becomeActive();
    resumeKeptEntry();
}

void FormState::becomeActive() {
    _STATE = this;
    createWindows();
    displayWindow->show();
    INSTALLMENUITEMS();
    SETWINDOWCOORDINATESYSTEM(form.measurement);
    form.SETUPLINETHICKNESSES();
    STATE::setActive();
    if (fittedScale == surface.zoom) fitToWindow();

    SETSELECTEDFONT();
    INVALIDATESTATUSPAGE();
    SETUPINFOBOX(false);
    SETUPTOOLBARFILLER();
}

void FormState::setInActive(bool sameForm) {
    if (_STATE != this) return;
    const Busy busy(*this);
    takeInEntry();
    abandonTool();
    _MOVEITEMS.clear();
    // A field that waits to be edited is known by its id alone, which the next form may have too.
    theFrame()->removePosted(WM_DELAYEDEDIT);
    if (sameForm) displayWindow->show(false);
    DEINSTALLMENUITEMS();
}

void FormState::modifyVirtual() {
    form.MODIFY();
}

bool FormState::mayClose(bool force) {
    if (!endEdit()) return false;
    // The scripts that followed the edit may have started another.
    if (activeEditor) {
        ERRORMESSAGE(Msg::cannotCloseDuringEdit);
        return false;
    }
    return form.QUERYCLOSE(force) != Form::Closing::refused;
}

bool FormState::close(bool force) {
    if (busyP()) {
        closeRequested = true;
        return false;
    }
    // The questions, and the scripts that closing runs, are about the form that the user sees. A close that the user
    // cancels leaves the entry to go on, whoever asked for the close: a menu, a key, the window's frame or a client.
    const EntryKeeper keeper(force ? nullptr : this);
    if (form.modified && container->window()->isMinimized()) container->window()->restore();
    SETSTATEPROC(this);
    {
        const Busy busy(*this);
        const bool allowed = mayClose(force);
        // Both come while the window is still whole: containers are served during the wait, and a last script runs.
        if (allowed) {
            OMSVRCLOSEDOC(form);
            form.CLOSESCRIPTMODULE();
        }
        closeRequested = false;
        if (!allowed) return false;
    }
    REMOVEMDICONTAINER(*container);
    return true;
}

void FormState::handleKeyMessage(const KeyMessage& message) {
    if (displayWindow) message.sendTo(*displayWindow);
}

void FormState::handleScrollMessage(const platform::ScrollEvent& event) {
    if (displayWindow && event.controlId == 0) displayWindow->onScroll(event);
}

void FormState::EDITFIRSTFIELD() {
    const Busy busy(*this);
    if (currentPage) GRAPHIC::EDITNEXTITEMINTERNAL(nullptr, *currentPage, false);
}

void FormState::editField(uint16_t fieldId) {
    const Busy busy(*this);
    if (FORMFIELD* field = form.GETFIELD(fieldId)) field->DELAYEDEDIT();
}

void FormState::showUserDocumentation() {
    const Busy busy(*this);
    if (const GRAPHIC* graphic = firstSelected()) HANDLEUSERDOCUMENTATION(*graphic);
}

void FormState::forget(const GRAPHIC& graphic) {
    STATE::forget(graphic);
    if (pendingSelect == &graphic) pendingSelect.reset();
    if (activeEditor && activeEditor->getEditedObject() == &graphic) Editor::abandon(*this);
    forgetInTools(graphic);
}

}  // namespace vireo
