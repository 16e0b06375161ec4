#pragma once

// What the script binding needs of routes.

#include <vector>

namespace vireo {

class Form;
class Object;
class Script;

/// The scripts of a `ROUTE` in the order in which they stand in the form's module: each role's, which is first named
/// after its role, and then the two of each stop.
std::vector<Script*> routeScripts(Object& route);

/// Runs the script with which the form's current stop receives it, if it is at a stop that has one.
void runArrivalScript(Form& form);

}  // namespace vireo
