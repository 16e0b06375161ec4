// Forms have no DDE links yet.

#include "fcore/object/file/file.h"
#include "filler/document/host/dde.h"

namespace vireo {

void registerDdeConstructors() {}

Owned<Object> readOldDdeLink(File& file) {
    file.fail();
    return nullptr;
}

}  // namespace vireo
