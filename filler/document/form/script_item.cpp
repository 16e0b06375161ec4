#include "filler/document/form/script_item.h"

#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag itemName = 872;
constexpr Tag itemCommand = 873;
}  // namespace tag

namespace flag {
constexpr unsigned extraA = 1;
constexpr unsigned extraB = 2;
constexpr unsigned fixedCommand = 4;
}  // namespace flag

/// Up to this minor version an item has one script, in front of all else.
constexpr uint8_t lastVersionWithOneScript = 7;

}  // namespace

std::optional<std::string> SCRIPTITEM::getScriptName() const {
    return makeLegalName(fillIn("MENUITEM%d", commandId));
}

std::optional<std::string> SCRIPTITEM::getFullScriptName(int8_t) const {
    return getScriptName();
}

void SCRIPTITEM::setFlags(unsigned bits) {
    extraFlagA = bits & flag::extraA;
    extraFlagB = bits & flag::extraB;
    fixedCommand = bits & flag::fixedCommand;
}

void SCRIPTITEM::newwrite(File& file, uddword flags) const {
    setReadFlag(
        flags, 0,
        (extraFlagA ? flag::extraA : 0) | (extraFlagB ? flag::extraB : 0) | (fixedCommand ? flag::fixedCommand : 0));
    file.write(flags);
    file.writeOptionalStringAttrib(tag::itemName, name);
    if (fixedCommand) {
        file.writeNumberAttrib<uint16_t>(tag::itemCommand, commandId);
    } else {
        ScriptableObject::newwrite(file, flags);
    }
}

void SCRIPTITEM::newread(File& file, uddword& flags) {
    flags = file.readFlags();
    setFlags(getReadFlag(flags, 0));
}

bool SCRIPTITEM::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::itemName: name = file.readString(); return true;
    case tag::itemCommand: commandId = file.read<uint16_t>(); return true;
    default: return ScriptableObject::readAttrib(file, tag);
    }
}

void SCRIPTITEM::read(File& file) {
    const bool oneScript = savedVersion().upTo(lastVersionWithOneScript);
    if (oneScript) {
        if (Owned<Script> script = readOldRecord<Script>(file))
            addScriptToScripts(scripts, std::move(script)).owner = this;
    }
    name = file.readOptionalString();
    setFlags(file.read<uint8_t>());
    commandId = fixedCommand ? file.read<uint16_t>() : 0;
    if (!oneScript) ScriptableObject::read(file);
}

}  // namespace vireo
