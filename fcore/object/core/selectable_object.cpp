#include "fcore/object/core/selectable_object.h"

namespace vireo {
namespace {

constexpr Region regionOfShapelessObject = {0, 0, 100, 100};

}  // namespace

Region SelectableObject::getRegion(bool) const {
    return regionOfShapelessObject;
}

Region SelectableObject::getRelativeRegion(bool) const {
    return regionOfShapelessObject;
}

bool SelectableObject::handleGetProperty(Property&) const {
    return false;
}

bool SelectableObject::handleSetProperty(Property&) {
    return false;
}

bool SelectableObject::handleGetPropertyOptions(PropertyOptions&) const {
    return false;
}

}  // namespace vireo
