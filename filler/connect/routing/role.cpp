/*
 * Names a role for scripts, and saves and reads it as a rectangle with a name added, from tagged
 * or untagged files.
 */
#include "filler/connect/routing/role.h"

#include "fcore/object/strings/text.h"
#include "filler/connect/routing/old_records.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag name = 1048;
}  // namespace tag

}  // namespace

std::optional<std::string> ROLE::getScriptName() const {
    return makeLegalName(name.empty() ? getTypeName() : name);
}

// The kind makes no difference, as a role has only one script.
std::optional<std::string> ROLE::getFullScriptName(int8_t) const {
    return "ROLE" + *getScriptName();
}

void ROLE::newwrite(File& file, uddword flags) const {
    RECT::newwrite(file, flags);
    file.writeStringAttrib(tag::name, name);
}

bool ROLE::readAttrib(File& file, Tag tag) {
    if (tag != tag::name) return RECT::readAttrib(file, tag);
    name = file.readString();
    return true;
}

// The untagged layout is known by position alone, so these reads and the skip must keep their
// order.
void ROLE::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    file.skip(sizeof(uint32_t));
    name = readOldText(file).value_or("");
    if (savedVersion().upTo(lastVersionWithSingleScripts)) readOldScript(file, *this);
}

}  // namespace vireo
