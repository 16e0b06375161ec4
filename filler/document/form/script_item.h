#pragma once

#include <optional>
#include <string>

#include "fcore/object/scripts/scriptable_object.h"

namespace vireo {

class Form;

/// An entry of a form's own menu or tool bar. It issues one of the program's commands, or runs a script.
class SCRIPTITEM : public ScriptableObject {
public:
    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;

    /// Runs the item's script in the form's module; false when there is none to run. Defined by the connectors.
    bool RUN(Form& form);

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    std::optional<std::string> name;
    /// An item that runs a script is given its command when it is installed.
    int commandId = 0;
    /// The item issues `commandId` and has no script.
    bool fixedCommand = true;
    /// Kept for the designer.
    bool extraFlagA = false;
    bool extraFlagB = false;

private:
    void setFlags(unsigned bits);
};

}  // namespace vireo
