#pragma once

// What the tools share about the drag under way. There is one at a time in the whole program.

#include "fcore/object/core/region.h"
#include "fcore/text/drawing/simple_window.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/tool.h"

namespace vireo {

class GRAPHIC;
class SECTION;

/// The section in which the drag started, or null.
extern SECTION* _STARTSECTION;
/// Where it started, in that section's coordinates.
extern Coord _MOUSE_START_X, _MOUSE_START_Y;
/// The ends of the rubber band, in the same coordinates.
extern Coord _TEMPX1, _TEMPY1, _TEMPX2, _TEMPY2;

/// Starts a drag at a point, with a rubber band of no length.
void startDrag(SECTION& section, Point point);
/// The mouse in the coordinates of the section under it, and never left of it or above it.
Point pressPoint(const MouseInput& mouse);
/// The same in the coordinates of the start section.
Point dragPoint(MouseInput mouse);
Point snapped(Point point);
/// The box of which the rubber band is a diagonal.
Region rubberBandBox();
/// Where the start section's corner lies on the active window's surface.
Point startSectionCorner();
/// A black pen like that of a new graphic.
platform::Pen rubberBandPen(const SimpleWindow& window);
/// Has a box of the start section painted again, with room for the pen of a rubber band.
void invalidateDragArea(const Region& box);

/// Arms a tool, or locks it when it is armed already.
void armTool(MouseMode mode, MouseCursor cursor);
/// Goes back to the pointer, unless the tool is locked.
void releaseTool();

/// Ends a drag that started in a graphic which is being deleted.
void forgetDragIn(const GRAPHIC& graphic);

}  // namespace vireo
