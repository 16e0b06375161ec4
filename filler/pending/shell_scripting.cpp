/*
 * Returns false for a script item without running it.
 */
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/form/script_item.h"

namespace vireo {

void CLOSEOFFVIREOSCRIPTS() {}
bool SCRIPTITEM::RUN(Form&) {
    return false;
}

}  // namespace vireo
