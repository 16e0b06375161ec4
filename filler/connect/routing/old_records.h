#pragma once

// The parts that stops and roles share in the untagged layout.

#include "fcore/object/file/records.h"
#include "fcore/object/scripts/scriptable_object.h"
#include "fcore/object/strings/string.h"

namespace vireo {

/// Later files keep these scripts in the list that every graphic has.
constexpr uint8_t lastVersionWithSingleScripts = 7;

inline void readOldScript(File& file, ScriptableObject& owner) {
    if (Owned<Script> script = readOldRecord<Script>(file)) {
        addScriptToScripts(owner.scripts, std::move(script)).owner = &owner;
    }
}

}  // namespace vireo
