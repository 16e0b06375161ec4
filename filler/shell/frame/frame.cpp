#include "filler/shell/frame/frame.h"

#include <cstdlib>

#include "fcore/object/settings/international.h"
#include "fcore/object/settings/private_ini.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/connect/dde/dde_link.h"
#include "filler/connect/mail/mail.h"
#include "filler/connect/ole/ole_server.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/status_line.h"
#include "filler/document/host/tool.h"
#include "filler/shell/app/logo_window.h"
#include "filler/shell/app/opening.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/menus/standard_menus.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "platform/gui/application.h"
#include "platform/system/code_page.h"

namespace vireo {

platform::Window* _HMAINWND = nullptr;

namespace {

constexpr int retryOpeningTimer = 4;
constexpr int retryOpeningMilliseconds = 100;

/// How often a delayed edit lets other posted work go first.
constexpr int mostDelays = 500;

/// Whether the user is in the midst of a static text's edit, or works with another tool than the pointer.
bool userMidWayP() {
    if (_MOUSEMODE != MouseMode::select) return true;
    const FormState* state = activeFormState();
    return state && state->activeEditor && !as<INPUTFIELD>(state->activeEditor->getEditedObject());
}

bool loginRequiredP() {
    return platform::equalsIgnoringCase(ReadFromPrivateIni("RequiredLogin").value_or(""), "Yes");
}

}  // namespace

Frame* theFrame() {
    return dynamic_cast<Frame*>(_HMAINWND);
}

void postFrameMessage(FrameMessage message, int argument) {
    if (_HMAINWND) _HMAINWND->post(message, argument);
}

bool frameMessageWaits(FrameMessage message) {
    return _HMAINWND && _HMAINWND->isPosted(message);
}

void SETTHEFOCUS() {
    // An editable combo box that holds what the user is typing gets the keyboard back, for the typing to go on there.
    INPUTFIELD* combo = comboBoxInEdit();
    if (platform::Control* control =
            combo && _STATE && combo->GETFORM() == &_STATE->form ? combo->controlWindow() : nullptr)
        return control->setFocus();
    setTheFocus(_STATE && _STATE->surface.window ? _STATE->surface.window : _HMAINWND);
}

Frame::Frame() : MdiFrame(_SZAPPNAME), _HMENUINIT(makeInitialMenu()) {
    _HMAINWND = this;
    DLLSetMemoryMainWnd(this);
    setAccelerators(mainAccelerators());
    installMenu(nullptr);
    UPDATENLASTFILES();
    platform::setBeepReasonShower(showRefusal);
}

Frame::~Frame() {
    platform::setBeepReasonShower(nullptr);
    DLLSetMemoryMainWnd(nullptr);
    _HMAINWND = nullptr;
}

void Frame::start(const platform::Path& file, bool offerNewForm) {
    _INPUTFILENAME = file;
    offersNewForm = offerNewForm;
    post(loginRequiredP() ? WM_REQUIREDLOGIN : WM_FINISHSTARTUP);
}

void Frame::logIn() {
    KILLLOGO();
    if (LOGINMAIL()) {
        post(WM_FINISHSTARTUP);
    } else {
        platform::quit(EXIT_FAILURE);
    }
}

void Frame::finishStartUp() {
    CREATETHEICONBAR();
    selectPointerTool();
    if (!_INPUTFILENAME.empty()) {
        openNamedFile(_INPUTFILENAME);
    } else if (offersNewForm) {
        postCommand(command::newFormAtStart);
    }
    started = true;
    openToContainers();
}

void Frame::openFromInstance(const platform::Path& file) {
    bringToFront();
    if (file.empty()) return;
    requestedFiles.push_back(file);
    post(WM_OPENFROMINSTANCE);
}

void Frame::openRequestedFiles() {
    // Nothing opens ahead of a required login, nor under a dialog that is about the active form, nor while the user
    // edits a static text or works with another tool than the pointer: the files wait until that is over.
    if (!started || anyFormBusyP() || userMidWayP()) return startTimer(retryOpeningTimer, retryOpeningMilliseconds);
    stopTimer(retryOpeningTimer);
    for (const platform::Path& file : std::exchange(requestedFiles, {})) openNamedFile(file);
}

void Frame::editWhenQuiet(uint16_t fieldId) {
    if (_DELAYEDCOUNT < mostDelays && platform::hasPostedMessages()) {
        ++_DELAYEDCOUNT;
        return post(WM_DELAYEDEDIT, fieldId);
    }
    _DELAYEDCOUNT = 0;
    if (FormState* state = activeFormState()) state->editField(fieldId);
}

void Frame::letPostedEditStart() {
    if (isPosted(WM_EDITFIRSTFIELD) || isPosted(WM_DELAYEDEDIT)) platform::deliverPostedMessages();
}

void Frame::onMessage(int message, int64_t argument) {
    switch (message) {
    case WM_REQUIREDLOGIN: logIn(); break;
    case WM_FINISHSTARTUP: finishStartUp(); break;
    case WM_OPENFROMINSTANCE: openRequestedFiles(); break;
    case WM_DELAYEDEDIT: editWhenQuiet(static_cast<uint16_t>(argument)); break;
    case WM_EDITFIRSTFIELD:
        // In a signed form that edit would take a signature off, or offer to, before the user has done anything.
        if (FormState* state = activeFormState(); state && state->form.signatures.empty()) state->EDITFIRSTFIELD();
        break;
    case WM_LINKVALUES: SETWAITINGDDELINKVALUES(); break;
    case WM_INFOBOXSELECTION:
        removePosted(WM_INFOBOXSELECTION);
        CHANGEINFOBOXSELECTION();
        break;
    default: break;
    }
}

void Frame::onTimer(int id) {
    if (id == retryOpeningTimer) openRequestedFiles();
}

void Frame::onClose() {
    if (CLOSEALLSTATES()) platform::quit();
}

void Frame::onProgramActivated() {
    getInternationalValues();  // the user may have been editing them
}

bool Frame::onQueryEndSession() {
    return CLOSEALLSTATES();
}

}  // namespace vireo
