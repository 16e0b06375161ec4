#pragma once

#include <string>

#include "filler/document/graphics/rect.h"

namespace vireo {

/// A recipient whose address a script works out when the form is routed, such as "Manager".
class ROLE : public RECT {
public:
    VIREO_OBJECT(type::role);

    /// The kind of a role's only script.
    static constexpr int8_t addressScript = 0;

    ROLE() = default;
    explicit ROLE(std::string roleName) : name(std::move(roleName)) {}
    Owned<Object> copyObject() const override { return makeOwned<ROLE>(*this); }

    std::string getTypeName() const override { return "Role"; }
    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;
    bool graphicP() const override { return false; }

    /// Calls the role's procedure in the form's module with the mail user's name and the role's. It is expected to
    /// set `FORM.RoleAddress`. False when nothing ran.
    bool RUNSCRIPT(Form& form) const;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    std::string name;

protected:
    void readOld(File& file, uint32_t flags) override;
};

}  // namespace vireo
