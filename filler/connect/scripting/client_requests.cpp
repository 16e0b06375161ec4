#include "filler/connect/scripting/client_requests.h"

#include <new>

#include "fcore/object/strings/string.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/scripting/class_registry.h"
#include "filler/connect/scripting/debugger/script_debugger.h"
#include "filler/connect/scripting/form_module.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/name_binding.h"
#include "filler/connect/scripting/running.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/connect/scripting/script_stop.h"
#include "filler/connect/scripting/script_values.h"
#include "filler/document/host/application.h"
#include "platform/gui/application.h"
#include "script/vsi.h"

namespace vireo {
namespace {

/// An argument of a request, which must be converted to the record that the request has.
class Argument {
public:
    explicit Argument(void* pointer) : pointer(pointer) {}

    template <class Record>
    Record& record() const {
        return *static_cast<Record*>(pointer);
    }
    std::string_view text() const { return pointer ? static_cast<const char*>(pointer) : ""; }
    uintptr_t number() const { return reinterpret_cast<uintptr_t>(pointer); }

private:
    void* pointer;
};

void runInputBox(VSSINPUTBOX& box) {
    const QueryResult result = queryUser(_HMAINWND, false, textOf(box.title), textOf(box.prompt),
                                         textOf(box.defaultText), generalHelp, _HELPFILENAME);
    const auto* answer = as<String>(result.answer.get());
    box.result = result.ok ? newScriptString(answer ? answer->getChars() : "") : nullptr;
}

void runMessageBox(VSSMESSAGEBOX& box) {
    box.result = static_cast<int16_t>(
        showScriptMessage(textOf(box.text), static_cast<uint16_t>(box.buttons), textOf(box.title)));
}

int bind(ADTINSTDESC& description, const VSSVALUE& name) {
    Object* found = FINDOBJECTBYNAME(GETVFSTRING(name).value_or(""), ScriptClassId{description.classId});
    if (!found) return VSI_DUPLICATE;
    description.handle = lendToScripts(*found);
    return VSI_OK;
}

int answerAboutObject(int request, ADTINSTDESC& object, Argument data) {
    switch (request) {
    case VSS_REQUEST_CREATE: CREATESCRIPTOBJECT(object, data.record<VSSCREATE>()); break;
    case VSS_REQUEST_BIND: return bind(object, data.record<VSSVALUE>());
    case VSS_REQUEST_DELETE:
    case VSS_REQUEST_RELEASED: releaseScriptObject(object.handle); break;
    case VSS_REQUEST_GET_PROPERTY: GETOBJECTPROP(object, data.record<VSSPROPERTYACCESS>()); break;
    case VSS_REQUEST_SET_PROPERTY: SETOBJECTPROP(object, data.record<VSSPROPERTYACCESS>()); break;
    case VSS_REQUEST_METHOD: WAMETHOD(object, data.record<VSSMETHODCALL>()); break;
    default: break;
    }
    return VSI_OK;
}

/// Whether the request waits for the user. The debugger's breaks say so themselves.
bool asksUser(int request) {
    switch (request) {
    case VSS_REQUEST_PRINT_LINE:
    case VSS_REQUEST_PRINT:
    case VSS_REQUEST_ERROR:
    case VSS_REQUEST_ALERT:
    case VSS_REQUEST_INPUT_BOX:
    case VSS_REQUEST_MESSAGE_BOX: return true;
    default: return false;
    }
}

/// What a box gives that is not shown, since the user has stopped the scripts: as if the user had closed it. The
/// script stops at its next statement.
void answerUnshown(int request, Argument second) {
    if (request == VSS_REQUEST_INPUT_BOX) second.record<VSSINPUTBOX>().result = nullptr;
    if (request == VSS_REQUEST_MESSAGE_BOX)
        second.record<VSSMESSAGEBOX>().result = static_cast<int16_t>(MessageButton::cancel);
}

int answer(int request, Argument first, Argument second) {
    if (request >= VSS_REQUEST_CREATE) return answerAboutObject(request, first.record<ADTINSTDESC>(), second);
    if (asksUser(request) && scriptsStopped()) {
        answerUnshown(request, second);
        return VSS_REPLY_GO_ON;
    }
    switch (request) {
    case VSS_REQUEST_POLL: return answerPoll(&second.record<TAG_VSSTHREAD>());
    case VSS_REQUEST_PRINT_LINE:
    case VSS_REQUEST_PRINT: showScriptMessage(first.text(), messageBox::ok, "VSI-Output"); break;
    case VSS_REQUEST_ERROR: showScriptError(first.text()); break;
    case VSS_REQUEST_ALERT: showScriptMessage(first.text(), messageBox::iconExclamation, "VSI-Alert"); break;
    case VSS_REQUEST_BEEP: beep(); break;
    case VSS_REQUEST_INPUT_BOX: runInputBox(second.record<VSSINPUTBOX>()); break;
    case VSS_REQUEST_MESSAGE_BOX: runMessageBox(second.record<VSSMESSAGEBOX>()); break;
    case VSS_REQUEST_COMMAND_LINE: second.record<VSSSTRING>() = newScriptString(_COMMANDARGS); break;
    case VSS_REQUEST_SEND_KEYS: {
        VSSSENDKEYS& keys = second.record<VSSSENDKEYS>();
        keys.startPlayback = startKeyPlayback;
        if (!mayWaitForKeys()) keys.mayWait = 0;
        break;
    }
    case VSS_REQUEST_CALL: callScriptFunction(first.number(), second.record<VSSCALL>()); break;
    case VSS_REQUEST_REFERENCE: noteScriptReference(second.record<VSSREFERENCE>()); break;
    case VSS_REQUEST_STOP:
    case VSS_REQUEST_BREAKPOINT:
    case VSS_REQUEST_STEP:
        if (platform::isQuitting()) return VSS_REPLY_STOP;
        return SCRIPTDEBUGGER::HANDLEYIELDTEST(ISDEBUGGERVISIBLE(), request);
    case VSS_REQUEST_YIELD: return HANDLEYIELDNODEBUGGER();
    default: break;
    }
    return VSS_REPLY_GO_ON;
}

}  // namespace

int VSICLIENTPROC(VSSINSTANCE, int request, void* first, void* second) {
    try {
        const int reply = answer(request, Argument(first), Argument(second));
        if (request == VSS_REQUEST_ERROR) {
            noteErrorAnswered();
        } else if (asksUser(request)) {
            noteUserAnswered();
        }
        return reply;
    } catch (const std::bad_alloc&) {
        ScriptCall::raise(ScriptError::outOfMemory);
        return VSS_REPLY_GO_ON;
    }
}

int showScriptMessage(std::string_view text, unsigned flags, std::string_view caption) {
    return static_cast<int>(
        vireoMessageBox(_HMAINWND, text, caption, static_cast<uint16_t>(flags), generalHelp, _HELPFILENAME));
}

void showScriptError(std::string_view text) {
    showScriptMessage(text, messageBox::iconExclamation, "VSI-Error");
}

}  // namespace vireo
