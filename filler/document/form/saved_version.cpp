#include "filler/document/form/saved_version.h"

#include "filler/document/host/database.h"

namespace vireo {

void SETDLLSAVEDVERSION(SavedVersion version) {
    setMemoryDLLSavedVersion(version.majorNumber, version.minorNumber);
    SETDBDLLSAVEDVERSION(version.minorNumber);
}

}  // namespace vireo
