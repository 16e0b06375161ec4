/*
 * Describes the DDE script class, built once at the first call.
 */
#include "filler/connect/scripting/classes/classes.h"

namespace vireo {

const ScriptClass& ddeClass() {
    static const ScriptClass members{"DDE", ScriptClassId::dde, isA<Object>};
    return members;
}

}  // namespace vireo
