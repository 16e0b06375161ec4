#include "fcore/object/core/ref_object.h"

#include <exception>

#include "fcore/object/settings/messages.h"

namespace vireo {

RefObject::~RefObject() {
    // A constructor that throws destroys its bases with their first reference still counted.
    if (references != 0 && std::uncaught_exceptions() == 0) DLLErrorMessage(libraryText::programmingError);
}

void RefObject::deleteRefObject() const {
    if (--references == 0) delete this;
}

Owned<Object> RefObject::copyObject() const {
    addReference();
    return Owned<Object>(const_cast<RefObject*>(this));
}

}  // namespace vireo
