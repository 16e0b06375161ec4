#pragma once

// What the document needs of the DDE links that a filled form keeps.

#include "fcore/object/core/object.h"

namespace vireo {

class File;

void registerDdeConstructors();

/// Follows the end of an entry: the values that links brought for its field meanwhile go in after it.
void letWaitingLinkValuesIn();

/// Reads a `DDELINK` of a filled form of version 0.9 or older, which stands there without a type id.
Owned<Object> readOldDdeLink(File& file);

}  // namespace vireo
