/*
 * Gathers the scripts of a route's roles and stops for the script binding, and runs them by name
 * in a form. Role scripts are run under a name derived from the role, whereas stop scripts are run
 * under the name they carry.
 */
#include "filler/connect/routing/route_scripts.h"

#include "filler/connect/mail/mail.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/running.h"

namespace vireo {

std::vector<Script*> routeScripts(Object& route) {
    std::vector<Script*> found;
    for (const auto& role : static_cast<ROUTE&>(route).roles) {
        Script* script = getScriptOfType(role->scripts, ROLE::addressScript);
        if (!script) continue;
        // RUNSCRIPT asks for the script by this same derived name, so a renamed role needs its
        // script renamed too.
        script->setName(*role->getFullScriptName(ROLE::addressScript));
        script->setScriptName(script->name);
        found.push_back(script);
    }
    for (const auto& stop : static_cast<ROUTE&>(route).stops) {
        for (const int8_t kind : {ROUTESTOP::arrivalScript, ROUTESTOP::departureScript}) {
            if (Script* script = getScriptOfType(stop->scripts, kind)) found.push_back(script);
        }
    }
    return found;
}

void runArrivalScript(Form& form) {
    if (const ROUTESTOP* stop = GETCURRENTROUTESTOP(form)) stop->CALLSCRIPT(true, form);
}

void ROUTESTOP::CALLSCRIPT(bool arrival, Form& form) const {
    if (const Script* script = getScriptOfType(scripts, arrival ? arrivalScript : departureScript)) {
        // A named local lasts until the script has returned; a temporary would be gone before it
        // starts.
        const KeysAfterHandling routeGoesOn;
        RUNSCRIPTPROCEDURE(form, script->name);
    }
}

// False without a user name, in which case no script runs. The address isn't returned here:
// GETADDRESS fetches it from the route afterwards.
bool ROLE::RUNSCRIPT(Form& form) const {
    const std::optional<std::string> user = GETCURRENTUSERNAME();
    const KeysAfterHandling routeGoesOn;
    return user && RUNSCRIPTPROCEDURE(form, *getFullScriptName(addressScript), {*user, name});
}

}  // namespace vireo
