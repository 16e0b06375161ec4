/*
 * Scales a point in double, since a float cannot hold every large coordinate.
 */
#include "fcore/text/drawing/vf_point.h"

namespace vireo {

void VFPoint::convertFormCoords(float factor) {
    x = makeCoord(static_cast<double>(x) * factor);
    y = makeCoord(static_cast<double>(y) * factor);
}

}  // namespace vireo
