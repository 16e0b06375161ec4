/*
 * Holds a stopped script until the user lets it go on. HANDLEYIELD gets the result of a run and,
 * for as long as that is a break, reads the call frames, shows them, waits in an event loop of its
 * own and resumes the script. The window's callbacks end the wait by way of goOn, which sets the
 * debug mode and clears the waiting flag that the loop tests. One debugger at most exists, in
 * _THEDEBUGGER.
 */
#include "filler/connect/scripting/debugger/script_debugger.h"

#include "filler/connect/scripting/class_registry.h"
#include "filler/connect/scripting/debugger/debugger_frame.h"
#include "filler/connect/scripting/form_module.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/script_stop.h"
#include "filler/connect/scripting/script_values.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "platform/gui/application.h"
#include "platform/gui/cursor.h"
#include "script/vsi.h"

namespace vireo {
namespace {

constexpr int longestWaitMilliseconds = 200;

std::unique_ptr<SCRIPTDEBUGGER> _THEDEBUGGER;

/// Those of the current context, outermost first.
std::vector<SCRIPTFRAMEINFO> readCallFrames() {
    std::vector<SCRIPTFRAMEINFO> frames;
    VSSENUM walk = nullptr;
    if (VSICALLFRAMEENUMBEGIN(_SCRIPTINSTANCE, VSS_CURRENT_THREAD, &walk) != VSI_OK) return frames;
    for (VSSCALLFRAME frame{}; VSICALLFRAMEENUMNEXT(_SCRIPTINSTANCE, walk, &frame) == VSI_OK;) {
        // Putting each frame in at the front turns the order of the walk round, so that back() is
        // the innermost procedure. Frames of a module's own level are left out. If the walk cannot
        // begin, the list stays empty and HANDLEYIELD resumes without a stop.
        if (frame.kind != VSS_FRAME_MODULE) frames.insert(frames.begin(), {frame.module, frame.name, frame.line});
    }
    VSICALLFRAMEENUMEND(_SCRIPTINSTANCE, walk);
    return frames;
}

/// Null for code that is no form's script.
const FormModule::Section* sourceOf(const SCRIPTFRAMEINFO& frame) {
    for (const FormState* state : formStates()) {
        if (moduleOf(state->form) == frame.module) return FormModule::of(state->form)->sectionAt(frame.line);
    }
    return nullptr;
}

/// Keeps the user from the frame and its forms, and then gives the keyboard back to where it was.
class FrameDisabled {
public:
    FrameDisabled() : wasEnabled(theFrame()->isEnabled()) {
        // The focus is noted before the frame is disabled, since disabling may take it away.
        if (platform::Window* focused = platform::focusedWindow()) focus = platform::WindowWatch(*focused);
        theFrame()->enable(false);
    }
    ~FrameDisabled() {
        // Enabling comes first, because a disabled window cannot take the focus. The earlier state
        // is put back, not simply true, as the frame may have been disabled already.
        theFrame()->enable(wasEnabled);
        if (focus) focus->setFocus();
    }
    FrameDisabled(const FrameDisabled&) = delete;
    FrameDisabled& operator=(const FrameDisabled&) = delete;

private:
    bool wasEnabled;
    platform::WindowWatch focus;
};

}  // namespace

SCRIPTDEBUGGER::SCRIPTDEBUGGER()
    : window(std::make_unique<DebuggerFrame>(
          *theFrame(), [this](auto mode) { goOn(mode); }, [this] { close(); })) {}

SCRIPTDEBUGGER::~SCRIPTDEBUGGER() {
    // Puts the interpreter back to running freely; otherwise a step mode would outlast the window.
    close();
}

void SCRIPTDEBUGGER::ACTIVATE() {
    window->bringToFront();
    VSIDEBUGMODESET(_SCRIPTINSTANCE, VSS_DEBUG_STEP_INTO);
}

bool SCRIPTDEBUGGER::visibleP() const {
    return window->isShown();
}

int SCRIPTDEBUGGER::HANDLEYIELD(int result) {
    // A resumed script can stop again, so each result is tested anew. A break with no debugger, or
    // in code that is no form's script, is resumed at once with the debug mode unchanged.
    while (result == VSI_BREAK) {
        // The generated procedure that binds the variables has no script to step through.
        const std::vector<SCRIPTFRAMEINFO> frames = readCallFrames();
        if (_THEDEBUGGER && !frames.empty() && sourceOf(frames.back())) {
            _THEDEBUGGER->show(frames);
            _THEDEBUGGER->waitAtBreak();
        }
        result = VSIRESUME(_SCRIPTINSTANCE);
    }
    return result;
}

int SCRIPTDEBUGGER::HANDLEYIELDTEST(bool breakWanted, int request) {
    // Takes in the whole range from STOP to STEP, both ends included, and so relies on the order
    // of these constants.
    const bool isBreak = request >= VSS_REQUEST_STOP && request <= VSS_REQUEST_STEP;
    return breakWanted && isBreak ? VSS_REPLY_BREAK : VSS_REPLY_GO_ON;
}

void SCRIPTDEBUGGER::waitAtBreak() {
    // Declared first and therefore destroyed last: the frame gets its input back after the marks
    // are gone and the wait cursor is restored.
    const FrameDisabled disabled;
    // The script that has run for a while waits for the user now.
    const bool wasBusy = platform::isWaitCursorShown();
    platform::showWaitCursor(false);
    // Disabling a window disables those that it owns.
    window->enable();
    window->bringToFront();
    // The flag is set here, so a goOn from before the wait does not count. Either a button or the
    // closing of the window clears it, and quitting ends the loop too.
    for (waiting = true; waiting && !platform::isQuitting();) platform::waitForEvents(longestWaitMilliseconds);
    window->showRunning();
    platform::showWaitCursor(wasBusy);
    noteUserAnswered();
}

void SCRIPTDEBUGGER::show(const std::vector<SCRIPTFRAMEINFO>& frames) {
    // Dereferenced without a test, because HANDLEYIELD calls this only after sourceOf has found
    // the same frame.
    const FormModule::Section& source = *sourceOf(frames.back());
    DebuggerFrame::Break stop{source.owner, source.name, source.lines, frames.back().line - source.firstLine, {}};
    for (const SCRIPTFRAMEINFO& frame : frames) stop.procedures.push_back(frame.procedure);
    window->showBreak(std::move(stop));
}

void SCRIPTDEBUGGER::goOn(std::optional<int> mode) {
    if (mode) VSIDEBUGMODESET(_SCRIPTINSTANCE, *mode);
    waiting = false;
}

void SCRIPTDEBUGGER::close() {
    // Lets a script that waits at a break run on; with the window merely hidden, it would wait for
    // buttons that nobody can press. The debugger itself stays, and STARTUPDEBUGGER can show it
    // again.
    goOn(VSS_DEBUG_RUN);
    window->show(false);
}

void STARTUPDEBUGGER() {
    // The constructor dereferences theFrame(), and ACTIVATE needs the interpreter.
    if (!theFrame() || !INITIALIZEVIREOSCRIPTDLL()) return;
    if (!_THEDEBUGGER) _THEDEBUGGER = std::make_unique<SCRIPTDEBUGGER>();
    _THEDEBUGGER->ACTIVATE();
}

void KILLDEBUGGER() {
    _THEDEBUGGER.reset();
}

bool ISDEBUGGERVISIBLE() {
    return _THEDEBUGGER && _THEDEBUGGER->visibleP();
}

std::string WRITEDEBUGVALUE(const VSSVARINFO& variable) {
    if (variable.type.type & VSS_TYPE_HOST_CLASS) return "    " + scriptClassName(variable.type.classId);
    const VSSSTRING formatted = VSIDEBUGVALUEFORMAT(_SCRIPTINSTANCE, &variable.value, VSS_TYPE_VARIANT);
    // The characters are copied before the interpreter's string is released below.
    std::string text(textOf(formatted));
    if (formatted) VSISTRINGDEREF(_SCRIPTINSTANCE, formatted);
    return text;
}

}  // namespace vireo
