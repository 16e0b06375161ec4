#include "fcore/object/core/superior.h"

namespace vireo {

void Superior::getTopLeft(const Superior* container, int32_t& x, int32_t& y) {
    x = y = 0;
    if (container) container->getTopLeftVirtual(x, y);
}

void Superior::getTopLeftVirtual(int32_t& x, int32_t& y) const {
    x = y = 0;
}

void Superior::updateSize(bool) {}

void Superior::getQuickMenuID(uint8_t&, int8_t&) const {}

bool Superior::ancestorP(const Object* candidate) const {
    for (const Superior* above = superior; above; above = above->superior) {
        if (above == candidate) return true;
        if (typep(above, type::page)) break;
    }
    return false;
}

}  // namespace vireo
