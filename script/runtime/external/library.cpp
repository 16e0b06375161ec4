/*
 * Loads a library on demand, looks up procedures in it, and frees it at the end if it was loaded.
 */
#include "script/runtime/external/library.h"

#include "script/services/library_service.h"
#include "script/services/sam.h"

namespace vss {

ExternalLibrary::~ExternalLibrary() {
    if (loaded) _VASLMFREELIB(nullptr, loaded);
}

bool ExternalLibrary::load() {
    if (!loaded) loaded = _VASLMLOADLIB(nullptr, name.c_str(), asset::quiet);
    return loaded != nullptr;
}

void* ExternalLibrary::find(const EntryPoint& entry) const {
    // An ordinal is passed as the pointer's own value: 5 becomes the address 5, not the text "5".
    const char* wanted =
        entry.name.empty() ? reinterpret_cast<const char*>(uintptr_t(entry.ordinal)) : entry.name.c_str();
    return _VASLMGETPROC(nullptr, loaded, wanted, asset::quiet);
}

}  // namespace vss
