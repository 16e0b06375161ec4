#include "filler/connect/scripting/interpreter_client.h"

#include "fcore/text/window/mdi_container.h"
#include "filler/connect/scripting/class_registry.h"
#include "filler/connect/scripting/client_requests.h"
#include "filler/connect/scripting/debugger/script_debugger.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/document/host/application.h"
#include "filler/document/host/scripting.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "platform/system/code_page.h"
#include "platform/system/desktop.h"
#include "script/vsi.h"

namespace vireo {

VSSINSTANCE _SCRIPTINSTANCE = nullptr;
std::string _COMMANDARGS;

namespace {

/// A formula runs inside the one whose result it reads, so this is also the longest chain of formulas.
constexpr uint16_t mostNestedRuns = 250;

constexpr VasTag services[] = {VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING, VAS_PLATFORM};
size_t servicesStarted = 0;

bool startServices() {
    while (servicesStarted < std::size(services) && _VASSERVICEINIT(services[servicesStarted])) ++servicesStarted;
    return servicesStarted == std::size(services);
}

void endServices() {
    while (servicesStarted > 0) _VASSERVICETERM(services[--servicesStarted]);
}

/// Scripts reach the frame and the form windows, and no other program's.
bool activateOwnWindow(std::string_view title) {
    if (!theFrame()) return false;
    for (FormState* state : formStates()) {
        if (!platform::equalsIgnoringCase(state->container->window()->text(), title)) continue;
        theFrame()->bringToFront();
        SETSTATEPROC(state);
        return true;
    }
    // The frame's title takes in that of a maximized window.
    if (!platform::equalsIgnoringCase(theFrame()->text(), title) && !platform::equalsIgnoringCase(_SZAPPNAME, title)) {
        return false;
    }
    theFrame()->bringToFront();
    return true;
}

}  // namespace

bool INITIALIZEVIREOSCRIPTDLL() {
    if (_SCRIPTINSTANCE) return true;
    if (!startServices()) return false;
    _VASSAMHANDLETRAPS(nullptr, 0);
    if (VSIOPEN("SampleApp", "sample.doc", VSICLIENTPROC, &_SCRIPTINSTANCE) != VSI_OK) return false;

    VSINESTINGSET(_SCRIPTINSTANCE, mostNestedRuns);
    // The executor asks at each time slice whether the user has stopped the script.
    VSIDEBUGMODESET(_SCRIPTINSTANCE, VSS_DEBUG_RUN);
    REGISTERSCRIPTCLASSES();
    REGISTERSCRIPTFUNCTIONS();
    platform::desktop() = {activateOwnWindow, showScriptMessage};
    return true;
}

void CLOSEOFFVIREOSCRIPTS() {
    KILLDEBUGGER();
    VSICLOSE(_SCRIPTINSTANCE);
    _SCRIPTINSTANCE = nullptr;
    endKeyPlayback();
    forgetScriptObjects();
    platform::desktop() = {};
    endServices();
}

bool VIREOSCRIPTKEYWORD(std::string_view name) {
    return INITIALIZEVIREOSCRIPTDLL() && VSIISKEYWORD(_SCRIPTINSTANCE, std::string(name).c_str()) != 0;
}

}  // namespace vireo
