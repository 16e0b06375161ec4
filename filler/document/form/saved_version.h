#pragma once

#include "fcore/object/file/file.h"

namespace vireo {

/// Makes a version that of the file being read, for the readers of all libraries.
void SETDLLSAVEDVERSION(SavedVersion version);

/// Puts the saved version back when a file has been read from within the reading of another.
class SavedVersionKeeper {
public:
    SavedVersionKeeper() = default;
    ~SavedVersionKeeper() { SETDLLSAVEDVERSION(kept); }
    SavedVersionKeeper(const SavedVersionKeeper&) = delete;
    SavedVersionKeeper& operator=(const SavedVersionKeeper&) = delete;

private:
    SavedVersion kept = savedVersion();
};

}  // namespace vireo
