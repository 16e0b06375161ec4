#pragma once

#include <cstdint>

#include "fcore/object/core/selectable_object.h"

namespace vireo {

/// A selectable object that may contain others, and knows the one that contains it.
class Superior : public SelectableObject {
public:
    /// The corner from which the objects inside `container` are measured; 0, 0 for null.
    static void getTopLeft(const Superior* container, int32_t& x, int32_t& y);
    virtual void getTopLeftVirtual(int32_t& x, int32_t& y) const;

    /// Something inside has changed its size.
    virtual void updateSize(bool markModified);
    /// Names the menu that a right click on the object opens. Without one the arguments stay as they are.
    virtual void getQuickMenuID(uint8_t& menu, int8_t& submenu) const;

    /// Whether `candidate` contains this object. The search ends at the page.
    bool ancestorP(const Object* candidate) const;

    Superior* superior = nullptr;
};

/// Takes any range of pointers to Superiors.
template <class List>
void setSuperiorsInList(const List& list, Superior* superior) {
    for (const auto& element : list) {
        if (element) element->superior = superior;
    }
}

}  // namespace vireo
