#pragma once

// The handles by which a selected graphic is reshaped.

#include "fcore/object/core/region.h"
#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class SimpleWindow;

enum class SHAPEHANDLE {
    none,
    topLeft,
    topMiddle,
    topRight,
    leftMiddle,
    rightMiddle,
    bottomLeft,
    bottomMiddle,
    bottomRight,
    lineStart,
    lineEnd,
};

/// Whether a point lies on the handle with this centre.
bool INSIDEBOX(Coord px, Coord py, Coord centreX, Coord centreY);

/// A box always has handles at its corners, but in the middle of an edge only when that is over half an inch long.
struct MiddleHandles {
    bool sides = false;
    bool topAndBottom = false;
};
MiddleHandles DISPLAYSIDEHANDLES(const Region& box);

/// The handle of a box at a point. Where two overlap, the corner wins.
SHAPEHANDLE findBoxHandle(const Region& box, Coord px, Coord py);
void drawBoxHandles(const SimpleWindow& window, const Region& box);

/// The box after its handle was dragged. Should the drag turn it inside out, the result is righted and `handle`
/// becomes the one that is now under the mouse.
Region dragBoxHandle(Region box, SHAPEHANDLE& handle, Coord dx, Coord dy);

}  // namespace vireo
