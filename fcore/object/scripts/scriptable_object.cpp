/*
 * Gives an object a list of scripts that it owns and keeps their back pointers right. When the
 * list is copied or read, setScriptsOwners must follow, so that the scripts point to this object.
 */
#include "fcore/object/scripts/scriptable_object.h"

#include "fcore/object/file/records.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag objectScripts = 696;
}

ScriptableObject::ScriptableObject(const ScriptableObject& other) : PropObject(other) {
    for (const auto& script : other.scripts) scripts.push_back(Object::copy(script.get()));
    setScriptsOwners(scripts, this);
}

std::optional<std::string> ScriptableObject::getFullScriptName(int8_t) const {
    return getTypeName();
}

// With no script of the wanted kind, the first in the list is returned and kind changes to match.
// An empty list gives null and leaves kind alone.
Script* ScriptableObject::getScript(int8_t& kind) const {
    Script* script = getScriptOfType(scripts, kind);
    if (!script && anyScriptP()) script = scripts.front().get();
    if (script) kind = script->kind;
    return script;
}

bool ScriptableObject::removeScript(const Script* script) {
    // Compares addresses. Erasing destroys the script, so the caller's pointer is dead after a
    // true result.
    return std::erase_if(scripts, [&](const auto& own) { return own.get() == script; }) > 0;
}

void ScriptableObject::updateScriptNames() {
    for (const auto& script : scripts) {
        // Without a name the source stays as it is. The script's own name field does not change in
        // either case.
        if (const auto name = getFullScriptName(script->kind)) script->setScriptName(*name);
    }
}

void ScriptableObject::decacheScriptFonts(const SimpleWindow& window) {
    for (const auto& script : scripts) {
        if (script->text) script->text->decacheFonts(window);
    }
}

void ScriptableObject::newwrite(File& file, uddword) const {
    // An empty list writes no attribute, and a new object read from such a record stays without
    // scripts.
    if (anyScriptP()) writeListAttrib(file, tag::objectScripts, scripts);
}

bool ScriptableObject::readAttrib(File& file, Tag tag) {
    if (tag != tag::objectScripts) return false;
    // Replaces the present list, which deletes the scripts it held.
    scripts = readList<Script>(file);
    setScriptsOwners(scripts, this);
    return true;
}

void ScriptableObject::read(File& file) {
    scripts = readOldListObject<Script>(file);
    setScriptsOwners(scripts, this);
}

}  // namespace vireo
