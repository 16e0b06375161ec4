#pragma once

// The tool that drags out a box or a line: it makes rectangles, ovals, lines and text blocks, or selects an area.
// `_CURRENTTYPEMAKING` tells which.

#include <cstdint>

#include "fcore/text/drawing/simple_window.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/tool.h"
#include "platform/gui/events.h"

namespace vireo {

class LINE;
class RECT;
class VFELLIPSE;

/// A drag is under way.
extern bool _DRAWRECTANGLESTART;
/// The corners of a new rounded rectangle.
extern uint16_t _RECTDEFAULTCORNERS;

/// Arms the tool; arming it again for the same kind locks it.
void SETUPCREATERECTANGLEOBJECT(TYPEMAKING kind, MouseCursor cursor);
/// Arms it for a field, a list box or a combo box. Only the designer makes those.
void CREATE_FIELD(TYPEMAKING kind);

/// Shift turns the rectangle tool into the square tool, and the oval tool into the circle tool.
void DRAWRECTANGLEMOUSEDOWN(const MouseInput& mouse);
void DRAWRECTANGLEMOUSEMOVE(const MouseInput& mouse);
void DRAWRECTANGLEMOUSEUP(const MouseInput& mouse);
/// Escape gives the drag up.
void DRAWRECTANGLEKEYDOWN(platform::Key key);
void ABORTRECTANGLEDRAWING();
/// Inverts the rubber band, if there is one. A paint calls this last.
void DRAWTEMPRECTANGLE(SimpleWindow& window);

/// Makes an object of the current kind between two points, as one undo step. A box without area, or a line without
/// length, makes nothing.
void CREATEOBJECTINTERNAL(SECTION& section, Point from, Point to);

// These add a graphic to the section and select it. A square or a circle takes the shorter side.
RECT& CREATERECTANGLEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height);
RECT& CREATESQUAREINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height);
VFELLIPSE& CREATEELLIPSEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height);
VFELLIPSE& CREATECIRCLEINTERNAL(SECTION& section, Coord x, Coord y, Coord width, Coord height);
LINE& CREATELINEINTERNAL(SECTION& section, Point from, Point to);

}  // namespace vireo
