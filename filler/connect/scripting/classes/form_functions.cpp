#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/form.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

void activate(ScriptCall& call, bool fromTemplate) {
    if (const std::optional<std::string> name = call.text(0)) {
        call.answerObject(ACTIVATEEXECUTIONFORM(fromTemplate, platform::Path::fromStored(*name)));
    }
}

void newForm(ScriptCall& call) {
    activate(call, true);
}

void openForm(ScriptCall& call) {
    activate(call, false);
}

void FINDFORMWITHTEMPLATE(ScriptCall& call) {
    const std::optional<std::string> name = call.text(0);
    for (const FormState* state : formStates()) {
        Form& form = state->form;
        if (name && form.filledForm && platform::equalsIgnoringCase(form.GETNAME(), *name)) {
            return call.answerObject(&form);
        }
    }
}

}  // namespace

const std::vector<ScriptProcedure>& formFunctions() {
    constexpr ScriptType form = scriptType::object(ScriptClassId::form);
    static const std::vector<ScriptProcedure> functions{
        {"NEWFORM", 1, form, {scriptType::string}, newForm},
        {"OPENFORM", 2, form, {scriptType::string}, openForm},
        {"FINDFORMWITHTEMPLATE", 3, form, {scriptType::string}, FINDFORMWITHTEMPLATE},
    };
    return functions;
}

}  // namespace vireo
