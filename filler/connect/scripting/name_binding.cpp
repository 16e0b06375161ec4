/*
 * Looks up the object that a script's BIND names, in the form of whichever window is active at the
 * time of the call. Fields and menu items are found by the form itself, buttons and tables by a
 * search through its graphics.
 */
#include "filler/connect/scripting/name_binding.h"

#include "filler/connect/scripting/form_parts.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/form_view.h"
#include "filler/document/tables/table.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

// Tables are compared by their table name, other graphics by their script name. A graphic without
// a name matches nothing, not even an empty name.
bool FINDOBJECTNAMEPRED(const GRAPHIC& graphic, TypeId kind, std::string_view name) {
    if (graphic.typeId() != kind) return false;
    const auto* table = as<TABLE>(&graphic);
    const std::optional<std::string> own = table ? table->tableName : graphic.getScriptName();
    return own && platform::equalsIgnoringCase(*own, name);
}

GRAPHIC* findNamed(const Form& form, TypeId kind, std::string_view name) {
    return findScriptableGraphic(form, [=](GRAPHIC& graphic) { return FINDOBJECTNAMEPRED(graphic, kind, name); });
}

}  // namespace

Object* FINDOBJECTBYNAME(std::string_view name, ScriptClassId classId) {
    const FormView* view = activeFormView();
    if (!view) return nullptr;
    Form& form = view->form;
    switch (classId) {
    // There is one form to find, so the name is not looked at.
    case ScriptClassId::form: return &form;
    case ScriptClassId::field: return form.GETFIELD(name);
    case ScriptClassId::menuItem: return form.GETMENUITEM(name);
    case ScriptClassId::button: return findNamed(form, type::actionButton, name);
    case ScriptClassId::table: return findNamed(form, type::table, name);
    default: return nullptr;
    }
}

}  // namespace vireo
