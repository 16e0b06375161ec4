#include "fcore/object/core/object.h"

#include "fcore/object/file/file.h"
#include "fcore/object/settings/messages.h"

namespace vireo {

void Object::deleteObject() const {
    delete this;
}

Owned<Object> Object::copyObject() const {
    DLLErrorMessage(libraryText::missingVirtualFunction);
    return nullptr;
}

void Object::newwrite(File&, uddword) const {}

void Object::newread(File&, uddword&) {}

bool Object::readAttrib(File&, Tag) {
    return false;
}

void Object::finishReading(File&) {}

void Object::read(File&) {}

void Object::newwriteValues(File&) const {}

bool Object::readValueAttrib(File&, Tag) {
    return false;
}

void Object::getAllObjectFileAttribs(File& file, size_t length) {
    file.walkAttribs(length, [&](Tag tag) { readAttrib(file, tag); });
}

void Object::getAllObjectValueFileAttribs(File& file, size_t length) {
    file.walkAttribs(length, [&](Tag tag) { readValueAttrib(file, tag); });
}

}  // namespace vireo
