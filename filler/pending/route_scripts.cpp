/*
 * Reports no route scripts for any object and runs none on arrival.
 */
#include "filler/connect/routing/route_scripts.h"

namespace vireo {

std::vector<Script*> routeScripts(Object&) {
    return {};
}
void runArrivalScript(Form&) {}

}  // namespace vireo
