/*
 * Turns a form's scripts into one interpreter module and keeps a table of where each script stands
 * in it. INITIALIZEVIREOSCRIPTS discards the old module, compiles a new one and runs it once; with
 * compileOnly it unloads it instead, and the recorded dependencies between fields remain. While
 * the compiler works, it reports errors and references through free functions, which find their
 * form by _FORMUNDERCOMPILE. The table is filled before the compile, because those reports look
 * procedures up in it.
 */
#include "filler/connect/scripting/form_module.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/object/strings/text.h"
#include "filler/connect/scripting/client_requests.h"
#include "filler/connect/scripting/execution_context.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/form_parts.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/connect/scripting/module_text.h"
#include "filler/connect/scripting/running.h"
#include "filler/connect/scripting/script_class.h"
#include "filler/connect/scripting/script_library.h"
#include "filler/connect/scripting/trust.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "script/vsi.h"

namespace vireo {
namespace {

struct CompileError {
    int line;
    std::string message;
    /// Empty for the module's own text.
    std::string includedFile;
};

struct Compile {
    FormModule& module;
    std::vector<CompileError> errors = {};
};

// Set for the length of one VSICOMPILE call and otherwise null. VSIERRORPROC relies on it without
// a test, as it is handed to that call alone.
Compile* _FORMUNDERCOMPILE = nullptr;

int VSIERRORPROC(VSSINSTANCE, VSSMODULE, uint16_t, uint16_t, uint16_t line, const char* message, const char* file) {
    _FORMUNDERCOMPILE->errors.push_back({line, message, file ? file : ""});
    return 0;
}

/// The text is compiled from memory, and comes into a file only for a user who must look for errors in it.
void reportErrors(const std::string& source, const std::vector<CompileError>& errors) {
    // Written before the first message, since each message names the file as the place of the
    // error. If it cannot be written, the errors are still shown, and only the closing hint to
    // examine the file is left out.
    const platform::Path file = GETATEMPORARYFILENAME("vss");
    const bool written = !file.empty() && platform::writeFile(file, source);
    for (const CompileError& error : errors) {
        const std::string place = error.includedFile.empty() ? file.text() : error.includedFile;
        showScriptError(fillIn(LOADRCSTRING(Msg::compileError), place, error.line, error.message));
    }
    if (written) ERRORMESSAGE(Msg::examineCompileErrors, true, file.text());
}

std::string newModuleName() {
    // Counts across all forms, so names go FORM1, FORM2 and so on. As the compile flags allow
    // replacing, a repeated name could displace another form's module.
    static uint32_t modules = 0;
    return fillIn("FORM%d", ++modules);
}

void REMOVEFIELDDEPENDENCIESFROMMENUI(const FormParts& parts) {
    for (MENUITEM* item : parts.menuItems) item->scriptReferenced = false;
}

// Clears the marks that the next compile sets again; without this a field would stay marked after
// the script that named it is gone.
void REMOVEFIELDDEPENDENCIES(Form& form, const FormParts& parts) {
    form.forEachField([](FORMFIELD& field) { field.scriptReferenced = false; });
    form.REMEMBERFIELDNAMES();
    REMOVEFIELDDEPENDENCIESFROMMENUI(parts);
}

}  // namespace

FormModule* FormModule::of(const Form& form) {
    return static_cast<FormModule*>(form.scriptModule.get());
}

void FormModule::compile(const FormParts& parts, bool declareAll) {
    const ModuleText text = GENERATEMODULESCRIPT(form, parts, declareAll);
    // Must come before VSICOMPILE: RECORDDEPENDENCYINFO finds the reading procedure in this table
    // while the compiler runs.
    for (const Script* script : text.scripts) ADDTOTABLE(*script);

    Compile current{*this};
    {
        const ExecutionContext context;
        // The context has told the user already, and moduleOf goes on giving null.
        if (!context) return;
        const Scoped underCompile(_FORMUNDERCOMPILE, &current);
        VSSSOURCE source{text.source.c_str(), nullptr};
        const int result = VSICOMPILE(_SCRIPTINSTANCE, newModuleName().c_str(), &source, nullptr, nullptr, VSIERRORPROC,
                                      VSS_COMPILE_REPLACE | VSS_COMPILE_REFERENCES, &module);
        if (result == VSI_OK) return;
    }
    // Reached only after a failed compile, and outside the block, so the messages appear when the
    // compile's own context has ended.
    module = nullptr;
    reportErrors(text.source, current.errors);
}

// Runs both from CLOSESCRIPTMODULE and from the destructor; the second call finds a null handle
// and empty tables and has nothing left to do.
void FormModule::unload() {
    // The module's Terminate procedure runs now, and raises no more events.
    if (const VSSMODULE loaded = std::exchange(module, nullptr); loaded && _SCRIPTINSTANCE) {
        const ExecutionContext context;
        VSIMODULEUNLOAD(_SCRIPTINSTANCE, loaded);
    }
    sections.clear();
    sectionIndex.clear();
}

void FormModule::ADDTOTABLE(const Script& script) {
    auto* field = FieldScript{script.kind} == FieldScript::formula ? as<FORMFIELD>(script.owner) : nullptr;
    const bool ownedByForm = !script.owner || script.owner == &form;
    // The size before the push is the index of the new section. Indices stay right when the vector
    // grows, where pointers would not. If a name occurs twice, the later script takes over the
    // entry, while sectionAt still finds both.
    sectionIndex[platform::toUpper(script.name)] = sections.size();
    sections.push_back({script.name, ownedByForm ? form.GETNAME() : script.owner->getScriptName().value_or(""),
                        script.firstLine, sourceLines(script), field ? FieldWatch(*field) : FieldWatch()});
}

const FormModule::Section* FormModule::GETSCRIPTBYNAME(std::string_view name) const {
    const auto found = sectionIndex.find(platform::toUpper(name));
    return found == sectionIndex.end() ? nullptr : &sections[found->second];
}

const FormModule::Section* FormModule::sectionAt(int line) const {
    const auto found = std::find_if(sections.begin(), sections.end(), [=](const Section& section) {
        return line >= section.firstLine && line < section.firstLine + std::ssize(section.lines);
    });
    return found == sections.end() ? nullptr : &*found;
}

void FormModule::RECORDDEPENDENCYINFO(std::string_view procedure, std::string_view variable, bool assigned) {
    // Fields go before menu items, so a name that fits both counts as the field.
    if (FORMFIELD* field = fieldOfVariable(form, variable)) {
        field->scriptReferenced = true;
        // Only reading makes an input. If the formula of Total reads Price, Price gets Total's
        // formula as one to run; a procedure that assigns to Price merely marks it as referenced.
        const Section* reader = assigned ? nullptr : GETSCRIPTBYNAME(procedure);
        if (reader && reader->formulaOf) field->ADDINPUTFORMULA(*reader->formulaOf.get());
    } else if (MENUITEM* item = form.GETMENUITEM(variable)) {
        item->scriptReferenced = true;
    }
}

VSSMODULE moduleOf(const Form& form) {
    const FormModule* module = FormModule::of(form);
    return module ? module->handle() : nullptr;
}

void noteScriptReference(const VSSREFERENCE& reference) {
    const ScriptClassId classId{reference.classId};
    if (!_FORMUNDERCOMPILE || (classId != ScriptClassId::field && classId != ScriptClassId::menuItem)) return;
    // References from outside a procedure or from INITIALIZE say nothing about what a script uses,
    // and would mark fields without need.
    if (!reference.procedure || platform::equalsIgnoringCase(reference.procedure, "INITIALIZE")) return;
    _FORMUNDERCOMPILE->module.RECORDDEPENDENCYINFO(reference.procedure, reference.variable,
                                                   reference.flags & VSS_REFERENCE_TARGET);
}

void Form::INITIALIZEVIREOSCRIPTS(bool compileOnly) {
    const FormHold hold(this);
    // Unloads while the form still has its FormModule, so the Terminate procedure runs before that
    // object is taken away.
    CLOSESCRIPTMODULE();
    scriptModule.reset();
    const FormParts parts(*this);
    if (!parts.anyScript && scriptLibraries.empty()) return;
    if (!mayRunScripts(*this, parts) || !INITIALIZEVIREOSCRIPTDLL()) return;

    scriptModule = std::make_unique<FormModule>(*this);
    // The libraries are held in the FormModule before the compile begins, and shared ownership
    // keeps them for as long as it does.
    REGISTERSCRIPTLIBRARIES(true);
    if (compileOnly) REMOVEFIELDDEPENDENCIES(*this, parts);
    FormModule::of(*this)->compile(parts, compileOnly);
    // The FormModule stays with the form, but without a handle or sections, so moduleOf gives
    // null.
    if (compileOnly) return CLOSESCRIPTMODULE();

    // Null after a failed compile, and then nothing is run.
    if (const VSSMODULE module = moduleOf(*this)) {
        const CurrentForm bindsHere(this);
        const KeysAfterHandling formGoesOn;
        RUNSCRIPT(*this, [=] { return VSIRUN(_SCRIPTINSTANCE, module, 0, 0, nullptr); });
    }
}

void Form::CLOSESCRIPTMODULE() {
    if (FormModule* module = FormModule::of(*this)) module->unload();
}

void Form::REGISTERSCRIPTLIBRARIES(bool load) {
    FormModule* module = FormModule::of(*this);
    if (!module) return;
    if (!load) return module->libraries.clear();
    for (const std::string& library : scriptLibraries) module->libraries.push_back(REGISTERSCRIPTLIBRARY(library));
}

}  // namespace vireo
