#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/ref_object.h"

namespace vireo {

class MultiParagraph;
class ScriptableObject;

/// One event procedure of an object, with its source as rich text.
class Script : public Object {
public:
    VIREO_OBJECT(type::script);

    enum class Frame { sub, function, declarations };

    Script();
    /// A script whose source is `body` inside a SUB or FUNCTION of that name. Declarations start as one remark.
    Script(std::string_view name, int8_t kind, std::string_view parameters, std::string_view body,
           ScriptableObject* owner, Frame frame = Frame::sub);
    /// The copy has its own text and no owner.
    Script(const Script& other);
    ~Script() override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// Old layout: a presence byte, then the script.
    static Owned<Script> readCreate(File& file);

    void setName(std::string_view newName) { name = newName; }
    /// Takes the name from the source's SUB or FUNCTION line.
    void recalculateScriptName();
    /// Puts a name into the source's SUB or FUNCTION line. `name` stays.
    void setScriptName(std::string_view newName);
    /// Whether the source holds more than its frame.
    bool nonNullScriptP() const;

    std::string name;
    /// The event; the owner's class gives it its meaning.
    int8_t kind = 0;
    Ref<MultiParagraph> text;
    ScriptableObject* owner = nullptr;
    /// Where the source starts in the form's script module. Not stored.
    uint16_t firstLine = 0;
};

using Scripts = std::vector<Owned<Script>>;

/// The first script of that kind, or null.
Script* getScriptOfType(const Scripts& scripts, int8_t kind);
void setScriptsOwners(const Scripts& scripts, ScriptableObject* owner);
/// Puts the script at the front.
Script& addScriptToScripts(Scripts& scripts, Owned<Script> script);
bool validScriptNameCharP(char c);

}  // namespace vireo
