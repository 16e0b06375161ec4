/*
 * Makes a new interpreter thread current and later deletes it and puts the previous one back, so
 * nested contexts must end in the reverse order of their making.
 */
#include "filler/connect/scripting/execution_context.h"

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/host/messages.h"
#include "script/vsi.h"

namespace vireo {

ExecutionContext::ExecutionContext() {
    if (VSITHREADCREATE(_SCRIPTINSTANCE, &own) == VSI_OK) {
        previous = VSITHREADSET(_SCRIPTINSTANCE, own);
    } else {
        ERRORMESSAGE(Msg::programmingError);
    }
}

ExecutionContext::~ExecutionContext() {
    if (!own) return;
    VSITHREADDELETE(_SCRIPTINSTANCE, own);
    VSITHREADSET(_SCRIPTINSTANCE, previous);
}

}  // namespace vireo
