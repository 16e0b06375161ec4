#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fcore/object/scripts/script.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/host/attachment.h"
#include "script/vsi_requests.h"

namespace vireo {

class Form;
class SCRIPTLIBRARY;
struct FormParts;

/// What the script binding keeps for a form whose scripts may run. Other forms have none.
class FormModule : public Attachment {
public:
    /// A script as it stands in the module. It outlives the object that it came from.
    struct Section {
        std::string name;
        /// The script name of its object.
        std::string owner;
        int firstLine = 0;
        std::vector<std::string> lines;
        /// The field whose formula it is, if any.
        FieldWatch formulaOf;
    };

    explicit FormModule(Form& form) : form(form) {}
    ~FormModule() override { unload(); }

    /// Null for a form that has none.
    static FormModule* of(const Form& form);

    /// Writes the module's text and compiles it. Shows the errors, if any, and then leaves the form without a module.
    void compile(const FormParts& parts, bool declareAll);
    void unload();
    /// Null unless a compile has succeeded.
    VSSMODULE handle() const { return module; }

    /// In any case; null when there is none.
    const Section* GETSCRIPTBYNAME(std::string_view name) const;
    /// The script that holds a line of the module; null for a generated line.
    const Section* sectionAt(int line) const;

    /// A procedure refers to a variable. If that is a field which a formula reads, its changes will run the formula.
    void RECORDDEPENDENCYINFO(std::string_view procedure, std::string_view variable, bool assigned);

    std::vector<std::shared_ptr<SCRIPTLIBRARY>> libraries;

private:
    void ADDTOTABLE(const Script& script);

    Form& form;
    VSSMODULE module = nullptr;
    std::vector<Section> sections;
    /// By their names in upper case.
    std::unordered_map<std::string, size_t> sectionIndex;
};

/// Null for a form whose scripts do not run.
VSSMODULE moduleOf(const Form& form);

/// Takes the compiler's report of a reference to the form that is being compiled.
void noteScriptReference(const VSSREFERENCE& reference);

}  // namespace vireo
