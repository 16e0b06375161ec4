// The occasions on which a form and its objects run their scripts.

#include "filler/connect/routing/route_scripts.h"
#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/form_module.h"
#include "filler/connect/scripting/form_parts.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/running.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/action_button.h"
#include "script/vsi.h"

namespace vireo {
namespace {

// A kind other than the two named here counts as a formula.
uint16_t eventOf(FieldScript kind) {
    switch (kind) {
    case FieldScript::beforeEdit: return scriptEvent::beforeEdit;
    case FieldScript::afterEdit: return scriptEvent::afterEdit;
    default: return scriptEvent::formula;
    }
}

void raiseEvent(GRAPHIC& source, uint16_t event) {
    Form* form = source.GETFORM();
    // Without a module there is nothing that could receive the event, so a graphic outside a form
    // or in a form without running scripts is passed over.
    if (!form || !moduleOf(*form)) return;
    RUNSCRIPT(*form, [&] { return VSIRAISEEVENT(_SCRIPTINSTANCE, lendToScripts(source), event, 0, nullptr); });
}

}  // namespace

void FORMFIELD::RAISEEVENT(FieldScript kind) {
    const Script* script = getScriptOfType(scripts, static_cast<int8_t>(kind));
    if (!script) return;
    const KeysAfterHandling entryGoesOn;
    // A cell in a row that was added to a table does not raise an event. Its script's procedure is
    // called by name instead, with the cell itself as the object.
    if (!inAddedRowP(*this)) return raiseEvent(*this, eventOf(kind));
    if (Form* form = GETFORM()) RUNSCRIPTPROCEDURE(*form, script->name, *this);
}

void ACTIONBUTTON::RAISEEVENT() {
    raiseEvent(*this, scriptEvent::click);
}

// False if the item has no script; otherwise the result of the procedure.
bool SCRIPTITEM::RUN(Form& form) {
    const Script* script = getScriptOfType(scripts, 0);
    return script && RUNSCRIPTPROCEDURE(form, script->name);
}

// Forms call the procedure by its name with themselves as the object, and do not go through
// raiseEvent. Without a script of this kind nothing happens.
void Form::CALLFORMSCRIPT(FormScript kind) {
    if (const Script* script = getScriptOfType(scripts, static_cast<int8_t>(kind))) {
        const KeysAfterHandling formGoesOn;
        RUNSCRIPTPROCEDURE(*this, script->name, *this);
    }
}

void Form::EXECUTENEWFORMSCRIPT() {
    CALLFORMSCRIPT(FormScript::newForm);
}

void Form::EXECUTEOPENFORMSCRIPT() {
    // Spans both scripts, so a request by the first to close the window waits until the second has
    // run too.
    const FormHold hold(this);
    CALLFORMSCRIPT(FormScript::open);
    runArrivalScript(*this);
}

void Form::EXECUTECLOSEFORMSCRIPT() {
    CALLFORMSCRIPT(FormScript::close);
}

}  // namespace vireo
