// Forms keep their scripts, but nothing runs them yet.

#include "filler/document/host/scripting.h"

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/action_button.h"

namespace vireo {

// No word counts as a keyword, so callers treat each one as an ordinary name.
bool VIREOSCRIPTKEYWORD(std::string_view) {
    return false;
}

void withdrawFromScripts(const Object&) {}
void Form::INITIALIZEVIREOSCRIPTS(bool) {}
void Form::CLOSESCRIPTMODULE() {}
// Returns at once and reports nothing, so the caller goes on without a sign that no script ran.
void Form::CALLFORMSCRIPT(FormScript) {}
void Form::EXECUTENEWFORMSCRIPT() {}
void Form::EXECUTEOPENFORMSCRIPT() {}
void Form::EXECUTECLOSEFORMSCRIPT() {}
void Form::REGISTERSCRIPTLIBRARIES(bool) {}
// The event ends here; the field's value is not touched.
void FORMFIELD::RAISEEVENT(FieldScript) {}
void ACTIONBUTTON::RAISEEVENT() {}

}  // namespace vireo
