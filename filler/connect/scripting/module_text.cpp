/*
 * Builds the source of a form's script module and records where in it a script begins. The
 * graphics and menu items are first turned into a list of variables; the text then follows in a
 * fixed order: declaration scripts, DIM lines, procedures, and a closing SUB initialize that binds
 * the variables and attaches their handlers. These steps share the variable list, the growing text
 * and a line counter, which must move with the line ends written because scripts take their first
 * line from it.
 */
#include "filler/connect/scripting/module_text.h"

#include <optional>
#include <string_view>

#include "filler/connect/scripting/form_parts.h"
#include "filler/document/fields/field_names.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

// A handler is attached when the object has a script of this kind; the text is the statement up to
// the variable's name.
struct EventLine {
    int8_t scriptKind;
    std::string_view start;
};

/// How the variables of one class are declared and bound.
struct VariableKind {
    std::string_view declaration;
    std::string_view binding;
    std::vector<EventLine> events = {};
};

constexpr int8_t kindOf(FieldScript script) {
    return static_cast<int8_t>(script);
}

// Variables are told apart by the address of their kind, so these constants must be referred to
// and not copied.
const VariableKind fieldKind{" AS FIELD",
                             " = BIND FIELD(",
                             {{kindOf(FieldScript::afterEdit), "ON EVENT AFTEREDIT FROM "},
                              {kindOf(FieldScript::beforeEdit), "ON EVENT BEFOREEDIT FROM "},
                              {kindOf(FieldScript::formula), "ON EVENT FORMULA FROM "}}};
const VariableKind buttonKind{" AS BUTTON", " = BIND BUTTON(", {{0, "ON EVENT CLICK FROM "}}};
// Tables and menu items have no event lines: initialize binds them and attaches nothing.
const VariableKind tableKind{" AS TABLE", " = BIND TABLE("};
const VariableKind menuItemKind{" AS MENUITEM", " = BIND MENUITEM("};

constexpr int namesInALine = 6;

/// These names come from a file, and anything but an identifier would be code.
bool identifierP(const std::optional<std::string>& name) {
    return name && PROPERFIELDNAMEP(*name);
}

// The empty list is static because a Variable keeps the returned reference until the module has
// been written.
const Scripts& scriptsInModule(const GRAPHIC& graphic) {
    static const Scripts none;
    return graphic.typeId() == type::table || inAddedRowP(graphic) ? none : graphic.scripts;
}

class ModuleWriter {
public:
    ModuleWriter(const Form& form, const FormParts& parts, bool declareAll)
        : form(form), parts(parts), _GETCOMPILEDEPENDENCIES(declareAll) {}

    // Works once per writer, since the text is moved out at the end. The variables are noted first
    // because both the DIM lines and initialize go through that list.
    ModuleText write() {
        for (const GRAPHIC* graphic : parts.graphics) noteVariable(*graphic);
        for (const MENUITEM* item : parts.menuItems) noteVariable(*item);
        writeFormScripts(true);
        writeDeclarations();
        writeProcedures();
        writeInitialization();
        return std::move(text);
    }

private:
    struct Variable {
        const VariableKind& kind;
        std::string name;
        const Scripts& scripts;
        /// The name by which the form knows the object now.
        std::string boundTo = name;
    };

    void noteVariable(const GRAPHIC& graphic) {
        if (inAddedRowP(graphic)) return;
        const Scripts& scripts = scriptsInModule(graphic);
        if (FIELDP(&graphic)) {
            const auto& field = static_cast<const FORMFIELD&>(graphic);
            // Set before the test below, so fields that all go undeclared still leave the line
            // ends of their block.
            _FIELDSWITHSCRIPTSP = true;
            const bool named = field.name && !field.name->empty();
            // A named field is declared in any case; a nameless one needs a script of its own, a
            // known reference or declareAll.
            if (named || _GETCOMPILEDEPENDENCIES || field.scriptReferenced || !scripts.empty()) {
                // The two names differ once added rows have moved a total: scripts go on using the
                // template's name, while BIND has to look up the present one.
                variables.push_back({fieldKind, variableOf(field), scripts, *field.getScriptName()});
            }
        } else if (const auto* table = as<TABLE>(&graphic)) {
            if (identifierP(table->tableName)) variables.push_back({tableKind, *table->tableName, scripts});
        } else {
            variables.push_back({buttonKind, *graphic.getScriptName(), scripts});
        }
    }

    void noteVariable(const MENUITEM& item) {
        if (identifierP(item.menuName) && (_GETCOMPILEDEPENDENCIES || item.scriptReferenced || item.anyScriptP())) {
            variables.push_back({menuItemKind, *item.menuName, item.scripts});
        }
    }

    void writeDeclarations() {
        if (_FIELDSWITHSCRIPTSP) declareInLines(fieldKind, 2);
        declareInLines(tableKind, 2);
        if (!parts.menuItems.empty()) declareInLines(menuItemKind, 1);

        bool _FIRSTBUTTONDIMMED = false;
        for (const Variable& variable : variables) {
            // The exchange hands back the old flag, so the first button opens the line and later
            // ones continue it, as in DIM Send AS BUTTON, Clear AS BUTTON.
            if (&variable.kind == &buttonKind) declare(variable, !std::exchange(_FIRSTBUTTONDIMMED, true));
        }
        if (_FIRSTBUTTONDIMMED) WRITESCRIPTMODULERETURN(2);
    }

    // Puts six variables on a DIM line: with eight tables, the first and the seventh open one. The
    // closing line ends are written even if no variable is of this kind, and the button line
    // relies on them to start afresh.
    void declareInLines(const VariableKind& kind, int lineEndsAfter) {
        int declared = 0;
        for (const Variable& variable : variables) {
            if (&variable.kind != &kind) continue;
            const bool startsLine = declared++ % namesInALine == 0;
            if (startsLine) WRITESCRIPTMODULERETURN(2);
            declare(variable, startsLine);
        }
        WRITESCRIPTMODULERETURN(lineEndsAfter);
    }

    void declare(const Variable& variable, bool startsLine) {
        append(startsLine ? "DIM " : ", ", variable.name, variable.kind.declaration);
    }

    void writeProcedures() {
        for (const Owned<Script>& script : form.moduleScripts) writeScript(*script, 2);
        writeFormScripts(false);
        for (const MENUITEM* item : parts.menuItems) {
            if (Script* script = getScriptOfType(item->scripts, 0)) {
                WRITESCRIPTMODULERETURN();
                writeScript(*script, 1);
            }
        }
        // Going through scriptsInModule keeps the scripts that added rows share from being written
        // again, which would define the same procedures twice.
        for (const GRAPHIC* graphic : parts.graphics) {
            for (const Owned<Script>& script : scriptsInModule(*graphic)) writeScript(*script, 1);
        }
        for (Script* script : parts.routeScripts) writeScript(*script, 1);
    }

    // Called twice: scripts of the declarations kind go ahead of the DIM lines, the others among
    // the procedures.
    void writeFormScripts(bool declarations) {
        for (const Owned<Script>& script : form.scripts) {
            if ((FormScript{script->kind} == FormScript::declarations) == declarations) writeScript(*script, 2);
        }
    }

    void writeScript(Script& script, int lineEndsAfter) {
        script.firstLine = _SCRIPTMODULELINENUMBER;
        text.scripts.push_back(&script);
        for (const std::string& line : sourceLines(script)) writeLine(line);
        WRITESCRIPTMODULERETURN(1 + lineEndsAfter);
    }

    // A button Send whose script is named SendClick yields SET Send = BIND BUTTON("Send") and then
    // ON EVENT CLICK FROM Send CALL SendClick. The binding comes first because the event line
    // refers to the variable.
    void writeInitialization() {
        writeLine("SUB initialize ()");
        for (const Variable& variable : variables) {
            writeLine("SET ", variable.name, variable.kind.binding, "\"", variable.boundTo, "\")");
            for (const EventLine& event : variable.kind.events) {
                if (const Script* script = getScriptOfType(variable.scripts, event.scriptKind)) {
                    writeLine(event.start, variable.name, " CALL ", script->name);
                }
            }
        }
        writeLine("END SUB");
        WRITESCRIPTMODULERETURN();
    }

    template <class... Pieces>
    void append(const Pieces&... pieces) {
        (text.source.append(pieces), ...);
    }

    template <class... Pieces>
    void writeLine(const Pieces&... pieces) {
        append(pieces...);
        WRITESCRIPTMODULERETURN();
    }

    // Line ends are written here and nowhere else, which keeps the counter equal to the number,
    // from 1, of the line being written.
    void WRITESCRIPTMODULERETURN(int count = 1) {
        for (; count > 0; --count, ++_SCRIPTMODULELINENUMBER) append("\r\n");
    }

    const Form& form;
    const FormParts& parts;
    /// Declares every field and menu item, so that the compiler can tell which of them are used.
    const bool _GETCOMPILEDEPENDENCIES;

    /// In the order in which they are bound.
    std::vector<Variable> variables;
    bool _FIELDSWITHSCRIPTSP = false;
    ModuleText text;
    uint16_t _SCRIPTMODULELINENUMBER = 1;
};

}  // namespace

// Sets the first line in the form's own Script objects, so generating again replaces the numbers
// that belonged to an earlier text.
ModuleText GENERATEMODULESCRIPT(const Form& form, const FormParts& parts, bool declareAll) {
    return ModuleWriter(form, parts, declareAll).write();
}

}  // namespace vireo
