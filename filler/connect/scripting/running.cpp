#include "filler/connect/scripting/running.h"

#include <list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fcore/object/core/scoped.h"
#include "filler/connect/scripting/debugger/script_debugger.h"
#include "filler/connect/scripting/execution_context.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/form_module.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/connect/scripting/script_stop.h"
#include "filler/connect/scripting/script_values.h"
#include "filler/document/form/form.h"
#include "platform/gui/application.h"
#include "script/vsi.h"

namespace vireo {
namespace {

/// Set from when the nesting got too deep until those runs have ended. Else each would set the cycle off again.
bool unwinding = false;
/// The forms that the innermost run keeps open; null while no script runs.
std::list<FormHold>* heldForms = nullptr;

int runInOwnContext(Form& form, const std::function<int()>& start) {
    std::list<FormHold> held;
    held.emplace_back(&form);
    const Scoped innermost(heldForms, &held);
    const ExecutionContext context;
    if (!context) return VSI_NO_MEMORY;
    noteScriptContext(context.handle());
    return SCRIPTDEBUGGER::HANDLEYIELD(start());
}

bool runProcedure(Form& form, std::string_view name, std::span<const VSSVALUE> arguments) {
    const VSSMODULE module = moduleOf(form);
    VSSSYMBOL procedure = 0;
    if (VSIMODULEPROCFIND(_SCRIPTINSTANCE, module, std::string(name).c_str(), &procedure) != VSI_OK) return false;
    RUNSCRIPT(form, [&] {
        return VSIRUN(_SCRIPTINSTANCE, module, procedure, static_cast<uint16_t>(arguments.size()), arguments.data());
    });
    return true;
}

}  // namespace

void RUNSCRIPT(Form& form, const std::function<int()>& start) {
    if (!heldForms) unwinding = false;
    if (unwinding || scriptsStopped()) return;
    const auto run = [&] {
        if (runInOwnContext(form, start) == VSI_TOO_DEEP) {
            unwinding = true;
            ScriptCall::raise(ScriptError::outOfStackSpace);
        }
    };
    heldForms ? run() : runStoppably(run);
}

bool RUNSCRIPTPROCEDURE(Form& form, std::string_view name, std::initializer_list<std::string_view> arguments) {
    if (!moduleOf(form)) return false;
    std::vector<VSSVALUE> cells;
    for (const std::string_view text : arguments) setText(cells.emplace_back(), text);
    const bool found = runProcedure(form, name, cells);
    for (const VSSVALUE& cell : cells) VSISTRINGDEREF(_SCRIPTINSTANCE, VSIVALUESTRING(_SCRIPTINSTANCE, &cell));
    return found;
}

bool RUNSCRIPTPROCEDURE(Form& form, std::string_view name, Object& argument) {
    if (!moduleOf(form)) return false;
    const VSSVALUE cell = objectCell(lendToScripts(argument));
    return runProcedure(form, name, {&cell, 1});
}

int HANDLEYIELDNODEBUGGER() {
    // What the user does meanwhile is no part of a cycle.
    const Scoped afresh(unwinding, false);
    if (keysArePlaying()) {
        // The script waits for its keys, or they are typed while it yields: the user's input waits for them, and for
        // the end of the script, also once the last of them has been typed.
        noteWaitForKeys();
        const platform::InputHold userWaits;
        platform::processEvents();
    } else {
        // What the user did while the script ran comes first.
        platform::releaseHeldInput(true);
        platform::processEvents();
    }
    return platform::isQuitting() || stopAfterYield() ? VSS_REPLY_STOP : VSS_REPLY_GO_ON;
}

void closeAfterScript(Form& form) {
    // Without a run, the module's Terminate procedure is speaking.
    if (heldForms) heldForms->emplace_back(&form);
    const FormHold putOff(&form);
    if (form.formState) form.formState->close(false);
}

}  // namespace vireo
