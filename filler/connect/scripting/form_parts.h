#pragma once

// Where in a form its scripts, and the objects that scripts know, are to be found.

#include <functional>
#include <string>
#include <vector>

namespace vireo {

class Form;
class FORMFIELD;
class GRAPHIC;
class MENUITEM;
class Script;

/// The first field, button or table that the predicate accepts, in page and drawing order; null when there is none.
GRAPHIC* findScriptableGraphic(const Form& form, const std::function<bool(GRAPHIC&)>& accepts);

/// Whether a graphic lies in a row that filling in has added to a table. Such a row shares the scripts of the row that
/// it was modelled on, so the form's module has neither procedures nor event lines for it.
bool inAddedRowP(const GRAPHIC& graphic);

/// The variable that stands for a field of the template in the form's module, and the other way round. Scripts were
/// written for the template, so a total keeps the name that it had before added rows moved it down.
std::string variableOf(const FORMFIELD& field);
FORMFIELD* fieldOfVariable(const Form& form, std::string_view variable);

/// The lines of a script's source.
std::vector<std::string> sourceLines(const Script& script);

/// One walk over a form, in the order of its module.
struct FormParts {
    explicit FormParts(const Form& form);

    /// The fields, buttons and tables.
    std::vector<GRAPHIC*> graphics;
    /// Each before its sub-items.
    std::vector<MENUITEM*> menuItems;
    /// Of the route that the form follows.
    std::vector<Script*> routeScripts;
    /// Whether the form has any script that would stand in its module.
    bool anyScript = false;
};

}  // namespace vireo
