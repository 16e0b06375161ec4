#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "fcore/object/scripts/script.h"

namespace vireo {

class SimpleWindow;

/// An object that may carry event scripts.
class ScriptableObject : public PropObject {
public:
    /// The kind of object, as the user is told it.
    virtual std::string getTypeName() const { return "Unknown Type"; }
    /// The name by which scripts know the object.
    virtual std::optional<std::string> getScriptName() const { return getTypeName(); }
    /// The name of the object's procedure for an event.
    virtual std::optional<std::string> getFullScriptName(int8_t kind) const;

    bool anyScriptP() const { return !scripts.empty(); }
    /// The script of that kind, else the first one; `kind` becomes the kind of the one returned.
    Script* getScript(int8_t& kind) const;
    /// Deletes the script. False when it is not this object's.
    bool removeScript(const Script* script);
    /// Renames the procedure in each script's source after getFullScriptName.
    void updateScriptNames();
    /// Has the sources measured again after a change of their fonts.
    void decacheScriptFonts(const SimpleWindow& window);

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    Scripts scripts;

protected:
    ScriptableObject() = default;
    /// The copy owns copies of the scripts.
    ScriptableObject(const ScriptableObject& other);
};

}  // namespace vireo
