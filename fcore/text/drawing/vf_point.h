#pragma once

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/coordinates.h"

namespace vireo {

/// A position in form units, as an object. It has no record of its own: its graphic writes the coordinates.
class VFPoint : public Object {
public:
    VIREO_OBJECT(type::vfPoint);

    explicit VFPoint(Coord x = 0, Coord y = 0) : x(x), y(y) {}

    Owned<Object> copyObject() const override { return makeOwned<VFPoint>(*this); }
    void convertFormCoords(float factor);

    Coord x;
    Coord y;
};

}  // namespace vireo
